#include "text/gbk_units.h"

namespace qinghe {

std::string ReplaceGbkByte(std::string_view text, char from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t length = GbkUnitLength(text, pos);
        if (length == 0) {
            result += text.substr(pos);
            break;
        }
        if (length == 1 && text[pos] == from)
            result += to;
        else
            result += text.substr(pos, length);
        pos += length;
    }
    return result;
}

std::vector<std::string_view> SplitGbk(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t length = GbkUnitLength(text, pos);
        if (length == 0) break;
        if (length == 1 && text[pos] == separator) {
            pieces.push_back(text.substr(start, pos - start));
            start = pos + 1;
        }
        pos += length;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

bool IsPrintableGbk(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = GbkUnitLength(text, pos);
        const auto first = static_cast<unsigned char>(text[pos]);
        if (length == 0) return false;
        if (length == 1 && (first < 0x20 || first > 0x7E)) return false;
        if (length == 2) {
            const auto second = static_cast<unsigned char>(text[pos + 1]);
            if (second < 0x40 || second == 0x7F || second == 0xFF) return false;
        }
        pos += length;
    }
    return true;
}

}  // namespace qinghe
