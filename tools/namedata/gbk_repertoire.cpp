#include "gbk_repertoire.h"

#include <string_view>

#include "text/gbk.h"
#include "utf8.h"

namespace namedata {

std::vector<std::pair<int, char32_t>> GbkTwoByteCharacters() {
    std::vector<std::pair<int, char32_t>> chars;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
            char32_t c = SingleCodePoint(qinghe::GbkToUtf8(std::string_view(bytes, 2)));
            if (c != 0 && c != 0xFFFD) chars.emplace_back(lead * 256 + trail, c);
        }
    }
    return chars;
}

GbkRepertoire::GbkRepertoire() {
    for (const auto& [code, c] : GbkTwoByteCharacters())
        chars_.insert(c);
}

}  // namespace namedata
