// Walking GBK text by whole characters, so that an ASCII byte such as "|"
// that is the second byte of a two-byte character is never taken for itself.
// A lead byte 0x81..0xFE and the byte after it form one character; any other
// byte is one of its own. SplitCharacters follows the same rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// Length of the character at text[pos]: 1 or 2, and 0 for a lead byte cut off
// at the very end.
inline size_t GbkUnitLength(std::string_view text, size_t pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x81 && byte <= 0xFE) return pos + 1 < text.size() ? 2 : 0;
    return 1;
}

// Every one-byte character `from` replaced by `to`. A lead byte cut off at the
// end is kept as it is.
std::string ReplaceGbkByte(std::string_view text, char from, std::string_view to);

// The pieces between one-byte characters `separator`, in order; a text ending
// in the separator gives no empty last piece, and an empty text no piece.
std::vector<std::string_view> SplitGbk(std::string_view text, char separator);

// Whether the text is well-formed GBK without control characters: printable
// ASCII and whole two-byte characters (lead 0x81..0xFE, trail 0x40..0xFE but
// not 0x7F) only.
bool IsPrintableGbk(std::string_view text);

}  // namespace qinghe
