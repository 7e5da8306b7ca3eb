// The page that shows a poem: its title, its poet, and its text with a line
// break after every sentence.
#pragma once

#include <string>

#include "reading/poem_library.h"

namespace qinghe {

// A GBK HTML page. The texts are shown as they are written (escaped, never
// read as markup).
std::string PoemPage(const Poem& poem);

}  // namespace qinghe
