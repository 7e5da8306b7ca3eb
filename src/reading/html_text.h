// Plain text put into a page as text, never as markup.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

// Replaces &, <, > and " by their entities. All four lie below 0x40, where
// no GBK trail byte does, so GBK text passes through intact.
std::string EscapeHtml(std::string_view text);

}  // namespace qinghe
