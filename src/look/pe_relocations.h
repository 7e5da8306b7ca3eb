// The base-relocation pass over a mapped image.
#pragma once

#include <cstdint>
#include <span>

#include "look/pe_headers.h"

namespace qinghe {

// Adds `delta` to every 32-bit word the relocation blocks of `directory`
// name with an entry of type 3; entries of other types are skipped. The walk
// ends at a block whose page address is 0, at a block size below 8, or at
// the end of the directory; a block's entries past that end are not read.
// False when the directory or a fixed-up word lies outside `image`.
bool ApplyBaseRelocations(std::span<std::uint8_t> image, const PeDataDirectory& directory,
                          std::uint32_t delta);

}  // namespace qinghe
