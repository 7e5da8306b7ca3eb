#include "look/skin_sheet.h"

#include <algorithm>

namespace qinghe {

std::string FillSheet(std::string_view sheet,
                      const std::vector<std::pair<std::string, std::string>>& words) {
    std::string filled;
    filled.reserve(sheet.size() + sheet.size() / 4);
    std::size_t at = 0;
    while (at < sheet.size()) {
        const std::size_t open = sheet.find('@', at);
        const std::size_t close = open == std::string_view::npos ? open : sheet.find('@', open + 1);
        if (close == std::string_view::npos) break;
        filled.append(sheet.substr(at, open - at));
        const std::string_view word = sheet.substr(open + 1, close - open - 1);
        const auto known = std::find_if(words.begin(), words.end(),
                                        [&](const auto& entry) { return entry.first == word; });
        if (known == words.end()) {
            // Not a word: keep the first "@" and look again from the second.
            filled.push_back('@');
            at = open + 1;
            continue;
        }
        filled.append(known->second);
        at = close + 1;
    }
    filled.append(sheet.substr(at));
    return filled;
}

}  // namespace qinghe
