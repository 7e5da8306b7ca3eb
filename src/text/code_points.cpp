#include "text/code_points.h"

#include <cstdio>

namespace qinghe {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at text[pos] and its length; length 0
// for a malformed sequence. The second byte's range rules out overlong forms,
// surrogates and code points above U+10FFFF.
std::pair<char32_t, size_t> Utf8SequenceAt(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    unsigned char second_low = 0x80, second_high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return {0, 0};
    }
    if (pos + length > text.size()) return {0, 0};
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < second_low || second > second_high) return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return {0, 0};
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length};
}

}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
    DecodedText decoded;
    decoded.code_points.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const auto [code_point, length] = Utf8SequenceAt(utf8, pos);
        if (length == 0) {
            decoded.malformed = true;
            break;
        }
        decoded.code_points.push_back(code_point);
        pos += length;
    }
    return decoded;
}

DecodedText DecodeUtf16(std::u16string_view utf16) {
    DecodedText decoded;
    decoded.code_points.reserve(utf16.size());
    for (size_t pos = 0; pos < utf16.size(); ++pos) {
        const char16_t unit = utf16[pos];
        if (unit < 0xD800 || unit > 0xDFFF) {
            decoded.code_points.push_back(unit);
            continue;
        }
        const bool high = unit <= 0xDBFF;
        if (!high || pos + 1 >= utf16.size() || utf16[pos + 1] < 0xDC00 ||
            utf16[pos + 1] > 0xDFFF) {
            decoded.malformed = true;
            break;
        }
        ++pos;
        decoded.code_points.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                                      (char32_t{utf16[pos]} - 0xDC00));
    }
    return decoded;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool IsChineseCharacter(char32_t c) {
    return c == 0x3007                         // 〇
           || (c >= 0x3400 && c <= 0x4DBF)     // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // the unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0x20000 && c <= 0x3FFFF);  // extensions B and later, supplement
}

std::string CodePointName(char32_t code_point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code_point));
    return text;
}

}  // namespace qinghe
