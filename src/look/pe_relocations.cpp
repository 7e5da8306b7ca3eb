#include "look/pe_relocations.h"

#include <algorithm>

#include "look/little_endian.h"

namespace qinghe {
namespace {

constexpr std::uint64_t kBlockHeaderSize = 8;  // page address, block size
constexpr std::uint16_t kHighLowFixUp = 3;     // a whole 32-bit address

bool FixUp(std::span<std::uint8_t> image, std::uint64_t at, std::uint32_t delta) {
    const std::optional<std::uint32_t> word = ReadU32(image, at);
    return word && WriteU32(image, at, *word + delta);
}

}  // namespace

bool ApplyBaseRelocations(std::span<std::uint8_t> image, const PeDataDirectory& directory,
                          std::uint32_t delta) {
    if (!FitsIn(image.size(), directory.address, directory.size)) return false;
    const std::uint64_t end = std::uint64_t{directory.address} + directory.size;
    std::uint64_t block = directory.address;
    while (FitsIn(end, block, kBlockHeaderSize)) {
        const std::uint32_t page = ReadU32(image, block).value_or(0);
        const std::uint32_t block_size = ReadU32(image, block + 4).value_or(0);
        if (page == 0 || block_size < kBlockHeaderSize) break;
        const std::uint64_t entries_end = std::min(block + block_size, end);
        for (std::uint64_t entry = block + kBlockHeaderSize; entry + 2 <= entries_end; entry += 2) {
            const std::uint16_t value = ReadU16(image, entry).value_or(0);
            if (value >> 12 != kHighLowFixUp) continue;
            if (!FixUp(image, std::uint64_t{page} + (value & 0xFFF), delta)) return false;
        }
        block += block_size;
    }
    return true;
}

}  // namespace qinghe
