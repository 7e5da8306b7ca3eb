#include "look/little_endian.h"

#include <algorithm>

namespace qinghe {

std::optional<std::uint16_t> ReadU16(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    if (!FitsIn(bytes.size(), offset, 2)) return std::nullopt;
    const std::uint8_t* p = bytes.data() + offset;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<std::uint32_t> ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    if (!FitsIn(bytes.size(), offset, 4)) return std::nullopt;
    const std::uint8_t* p = bytes.data() + offset;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool WriteU32(std::span<std::uint8_t> bytes, std::uint64_t offset, std::uint32_t value) {
    if (!FitsIn(bytes.size(), offset, 4)) return false;
    std::uint8_t* p = bytes.data() + offset;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return true;
}

std::optional<std::string_view> ReadZeroTerminated(std::span<const std::uint8_t> bytes,
                                                   std::uint64_t offset) {
    if (offset >= bytes.size()) return std::nullopt;
    const auto rest = bytes.subspan(static_cast<std::size_t>(offset));
    const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (end == rest.end()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(rest.data()),
                            static_cast<std::size_t>(end - rest.begin()));
}

}  // namespace qinghe
