// Little-endian words read from and written into a byte range. Every access
// is checked against the range with 64-bit arithmetic, so an offset taken
// from untrusted bytes can never reach outside it: a read past the end gives
// nothing and a write past the end changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qinghe {

// True when [offset, offset + length) lies inside a range of `size` bytes.
constexpr bool FitsIn(std::uint64_t size, std::uint64_t offset, std::uint64_t length) {
    return offset <= size && length <= size - offset;
}

std::optional<std::uint16_t> ReadU16(std::span<const std::uint8_t> bytes, std::uint64_t offset);
std::optional<std::uint32_t> ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t offset);
bool WriteU32(std::span<std::uint8_t> bytes, std::uint64_t offset, std::uint32_t value);

// The zero-terminated text at `offset` (without its terminator); nothing when
// the range ends before the terminator.
std::optional<std::string_view> ReadZeroTerminated(std::span<const std::uint8_t> bytes,
                                                   std::uint64_t offset);

}  // namespace qinghe
