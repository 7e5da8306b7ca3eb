// Taking a GBK name or character list apart into its characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/gbk_units.h"

namespace qinghe {

// The characters of a GBK text in order. A GBK lead byte (0x81..0xFE)
// starts a two-byte character; any other byte, a space included, is a
// character of its own (GbkUnitLength). A text of spaces only has no characters. A lead byte
// cut off at the very end is not a character and is dropped.
//
// Only real lead bytes may start a pair: letting the ASCII bytes 123..127
// ("{", "|", "}", "~", DEL) start one, as an older rule did, put a name such
// as "李{志强" out of step so that 志 and 强 were never found.
std::vector<std::string> SplitCharacters(std::string_view text);

// The lowest byte that starts a two-byte GBK character.
inline constexpr unsigned char kFirstGbkLeadByte = 0x81;

// Length in bytes of the character starting at text[pos] by the same rule,
// 0 when a lead byte has no second byte left.
inline size_t CharacterLengthAt(std::string_view text, size_t pos) {
    return GbkUnitLength(text, pos);
}

}  // namespace qinghe
