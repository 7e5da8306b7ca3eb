#include "date_argument.h"

#include <algorithm>
#include <vector>

#include "arguments.h"

namespace qinghe::cli {
namespace {

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "01" → "1", "0" → "0": the boxes hold numbers without leading zeros.
std::string WithoutLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

BirthDateTexts DateArgument(const std::string& date, const std::string& hour) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t dash = date.find('-', start);
        parts.push_back(date.substr(start, dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    const bool shaped = parts.size() == 3 && !parts[0].empty() && parts[0].size() <= 4 &&
                        !parts[1].empty() && parts[1].size() <= 2 && !parts[2].empty() &&
                        parts[2].size() <= 2 && std::all_of(parts.begin(), parts.end(), AllDigits);
    if (!shaped) throw ArgumentError("--date takes a date as YYYY-MM-DD, not " + Shown(date));
    return {WithoutLeadingZeros(parts[0]), WithoutLeadingZeros(parts[1]),
            WithoutLeadingZeros(parts[2]), hour};
}

}  // namespace qinghe::cli
