#include "reading/text_between.h"

namespace qinghe {

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end) {
    if (start.empty()) return {};
    const size_t first = text.find(start);
    if (first == std::string_view::npos) return {};
    std::string_view piece = text.substr(first + start.size());
    piece = piece.substr(0, piece.find(start));  // up to the next start marker
    return std::string(end.empty() ? piece : piece.substr(0, piece.find(end)));
}

}  // namespace qinghe
