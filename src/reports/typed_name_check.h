// The check of a surname and given name the user typed to be rated: the
// program's one check of a typed name (numerology/name_validation.h) on each
// part, so the scoring tab refuses exactly what the naming modes and the
// command line refuse.
#pragma once

#include <string>
#include <string_view>

#include "db/db_object.h"

namespace qinghe {

// The title of the message box of every refusal.
const std::string& PromptTitle();  // "提示" (GBK)

// Empty when both parts are fine, else one line (GBK) saying what is wrong,
// e.g. "请输入姓氏", "名字最多两个汉字", "姓氏中的“a”不是汉字",
// "名字中不能有空格", "姓氏中有无效的文字编码". The surname is checked first.
// A character the character table does not know is refused too
// ("名字中的“堃”不在字库中"): rated with 0 strokes it would give a made-up score.
std::string CheckNameToRate(DbObject& db, std::string_view surname, std::string_view given);

}  // namespace qinghe
