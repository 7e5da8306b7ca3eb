// The export look-up in a mapped image.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qinghe {

// The address (relative to the image base) of the export `name`, 0 when the
// image does not export it. A name that is the decimal text of an integer
// ("12", not "012") is an ordinal. Names match case-sensitively, in the
// order of the name table (its first 65 536 entries); a match whose address
// is 0 or lies outside the image is passed over. An address pointing back into the export directory
// (a forwarded export) is returned as it is, unresolved.
std::uint32_t FindExport(std::span<const std::uint8_t> image, std::string_view name);

}  // namespace qinghe
