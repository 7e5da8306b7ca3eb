// The text that stands between two markers.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

// The text after the first `start` up to the first `end` after it. When
// `end` does not follow before the next `start` (or the text's end), the
// whole text up to there is given; when `start` does not occur, "".
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end);

}  // namespace qinghe
