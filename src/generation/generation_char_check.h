// The check of a generation character typed into "设置辈份": exactly one
// character that the name database knows (a longer text would make given
// names of three characters, outside the numerology of two).
#pragma once

#include <string>

#include "db/db_object.h"

namespace qinghe {

// "" when `text` (GBK) is accepted; otherwise the refusal to show under the
// title "提示" (GBK). `place` is "第二个字" or "第三个字" (GBK), for the
// message of an empty box.
std::string CheckGenerationChar(DbObject& db, const std::string& text, const std::string& place);

}  // namespace qinghe
