// Fills a style-sheet template: every "@word@" becomes what the word stands
// for (see SheetWords). An unknown word stays as it is written, so a test
// can find it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qinghe {

std::string FillSheet(std::string_view sheet,
                      const std::vector<std::pair<std::string, std::string>>& words);

}  // namespace qinghe
