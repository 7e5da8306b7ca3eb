// Typed text converted into GBK only as far as GBK can hold it. The lenient
// conversions of text/gbk.h turn what GBK lacks into "?" and go on, which is
// right for showing text but wrong for input: an emoji surname would be
// scored as "?". Input goes through here so that it can be refused instead.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

struct StrictGbk {
    std::string gbk;         // the whole text, or the part before the first problem
    bool malformed = false;  // the input was no valid UTF-8 or UTF-16 there
    char32_t refused = 0;    // else the first character GBK cannot hold, 0 when none
    bool ok() const { return !malformed && refused == 0; }
};

StrictGbk Utf8ToGbkStrict(std::string_view utf8);
StrictGbk Utf16ToGbkStrict(std::u16string_view utf16);

// Bytes that are well-formed GBK: single bytes 0x00..0x80 (0x80 is the euro
// sign) and pairs of a lead byte 0x81..0xFE with a trail byte 0x40..0xFE
// other than 0x7F.
bool IsWellFormedGbk(std::string_view text);

}  // namespace qinghe
