// The check of a surname and given name the user typed to be rated: each part
// one or two Chinese characters. This is the scoring tab's own check until a
// check shared by every place that takes a typed name exists; its callers
// only see the message, so it can be swapped for that one.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

// The title of the message box of every refusal.
const std::string& PromptTitle();  // "提示" (GBK)

// Empty when both parts are fine, else one line (GBK) saying what is wrong,
// e.g. "请输入姓氏", "名字最多两个汉字", "姓氏中的“a”不是汉字",
// "名字中不能有空格", "姓氏中有无效的文字编码". The surname is checked first.
// Characters the character table does not know are not refused: they are
// rated with 0 strokes, as the scoring tab has always done.
std::string CheckNameToRate(std::string_view surname, std::string_view given);

// Whether a GBK byte pair is a Chinese character (GB2312 level 1 and 2 and the
// GBK extensions), not a symbol, a full-width letter or a private-use code.
bool IsGbkHanzi(unsigned char lead, unsigned char trail);

}  // namespace qinghe
