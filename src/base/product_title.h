// The title of the program's own message boxes.
#pragma once

#include <string>

namespace qinghe {

// "青禾宝宝取名" in GBK.
const std::string& ProductTitle();

}  // namespace qinghe
