// Unicode text taken apart into code points, strictly: what a user typed or a
// file holds is checked here before anything is converted to GBK.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

struct DecodedText {
    std::u32string code_points;  // every code point before the first malformed unit
    bool malformed = false;      // a malformed unit ended the decoding
};

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut off at the end.
DecodedText DecodeUtf8(std::string_view utf8);
// UTF-16 with every surrogate in a proper pair.
DecodedText DecodeUtf16(std::u16string_view utf16);

std::string EncodeUtf8(char32_t code_point);

// A Chinese character (汉字): the CJK ideograph blocks, their extensions and
// compatibility forms, and 〇.
bool IsChineseCharacter(char32_t code_point);

// "U+1F600": how a message names a character the program cannot show.
std::string CodePointName(char32_t code_point);

}  // namespace qinghe
