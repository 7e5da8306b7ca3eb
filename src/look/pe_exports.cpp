#include "look/pe_exports.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "look/little_endian.h"
#include "look/pe_headers.h"

namespace qinghe {
namespace {

constexpr std::uint64_t kExportDirectorySize = 40;
// The name-ordinal table holds 16-bit function indices, so no real image
// names more functions than this; a forged count past it would only make
// every look-up walk millions of empty names.
constexpr std::uint64_t kMaxExportNames = 65536;

struct ExportDirectory {
    std::uint32_t ordinal_base = 0;
    std::uint32_t function_count = 0;
    std::uint32_t name_count = 0;
    std::uint32_t functions = 0;  // table of function addresses
    std::uint32_t names = 0;      // table of name addresses
    std::uint32_t ordinals = 0;   // table of 16-bit function indices, one per name
};

std::optional<ExportDirectory> ReadExportDirectory(std::span<const std::uint8_t> image) {
    const std::optional<std::uint32_t> nt = FindNtHeaders(image);
    if (!nt) return std::nullopt;
    const std::uint64_t entry = std::uint64_t{*nt} + kDataDirectoriesInNtHeaders +
                                8 * static_cast<std::uint64_t>(PeDirectory::kExport);
    const std::uint32_t address = ReadU32(image, entry).value_or(0);
    if (ReadU32(image, entry + 4).value_or(0) == 0) return std::nullopt;
    if (!FitsIn(image.size(), address, kExportDirectorySize)) return std::nullopt;
    auto word = [&](std::uint64_t offset) { return ReadU32(image, address + offset).value_or(0); };
    return ExportDirectory{word(16), word(20), word(24), word(28), word(32), word(36)};
}

// The ordinal a name stands for, when converting it to a 32-bit integer and
// back gives the name again.
std::optional<std::int32_t> OrdinalOf(std::string_view name) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    if (std::to_string(value) != name) return std::nullopt;
    return value;
}

// The address of function `index`; 0 when the index is out of range, or the
// address is unset or lies outside the image (nothing a caller could use).
std::uint32_t FunctionAt(std::span<const std::uint8_t> image, const ExportDirectory& exports,
                         std::int64_t index) {
    if (index < 0 || index >= std::int64_t{exports.function_count}) return 0;
    const std::uint32_t address =
        ReadU32(image, std::uint64_t{exports.functions} + 4 * static_cast<std::uint64_t>(index))
            .value_or(0);
    return address < image.size() ? address : 0;
}

bool NameMatches(std::span<const std::uint8_t> image, std::uint32_t at, std::string_view name) {
    if (!FitsIn(image.size(), at, name.size() + 1)) return false;
    return image[at + name.size()] == 0 &&
           std::string_view(reinterpret_cast<const char*>(image.data() + at), name.size()) == name;
}

}  // namespace

std::uint32_t FindExport(std::span<const std::uint8_t> image, std::string_view name) {
    const std::optional<ExportDirectory> exports = ReadExportDirectory(image);
    if (!exports) return 0;
    if (const std::optional<std::int32_t> ordinal = OrdinalOf(name))
        return FunctionAt(image, *exports, std::int64_t{*ordinal} - exports->ordinal_base);
    const std::uint64_t names = std::min<std::uint64_t>(exports->name_count, kMaxExportNames);
    for (std::uint64_t i = 0; i < names; ++i) {
        const std::optional<std::uint32_t> name_at = ReadU32(image, exports->names + 4 * i);
        if (!name_at) return 0;  // the name table runs out of the image
        if (!NameMatches(image, *name_at, name)) continue;
        const std::optional<std::uint16_t> index = ReadU16(image, exports->ordinals + 2 * i);
        if (!index) return 0;
        if (const std::uint32_t address = FunctionAt(image, *exports, *index)) return address;
    }
    return 0;
}

}  // namespace qinghe
