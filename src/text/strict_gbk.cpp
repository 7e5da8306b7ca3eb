#include "text/strict_gbk.h"

#include "text/code_points.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

StrictGbk FromCodePoints(const DecodedText& decoded) {
    StrictGbk result;
    for (char32_t c : decoded.code_points) {
        if (c < 0x80) {
            result.gbk += static_cast<char>(c);
            continue;
        }
        // One character at a time, so that the one GBK lacks is known.
        std::string gbk = Utf8ToGbk(EncodeUtf8(c));
        if (gbk == "?") {
            result.refused = c;
            return result;
        }
        result.gbk += gbk;
    }
    result.malformed = decoded.malformed;
    return result;
}

}  // namespace

StrictGbk Utf8ToGbkStrict(std::string_view utf8) {
    return FromCodePoints(DecodeUtf8(utf8));
}

StrictGbk Utf16ToGbkStrict(std::u16string_view utf16) {
    return FromCodePoints(DecodeUtf16(utf16));
}

bool IsWellFormedGbk(std::string_view text) {
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead <= 0x80) continue;
        if (lead == 0xFF || pos + 1 >= text.size()) return false;
        const auto trail = static_cast<unsigned char>(text[++pos]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    }
    return true;
}

}  // namespace qinghe
