#include "look/pe_imports.h"

#include <optional>
#include <string>

#include "look/little_endian.h"

namespace qinghe {
namespace {

constexpr std::uint64_t kDescriptorSize = 20;
constexpr std::uint64_t kDescriptorName = 12;
constexpr std::uint64_t kDescriptorAddressTable = 16;
constexpr std::uint32_t kByOrdinal = 0x80000000;
constexpr std::uint64_t kHintSize = 2;  // before an imported function's name

// The function a slot names: its ordinal as decimal text, or the name after
// the two-byte hint.
std::optional<std::string> ImportedFunction(std::span<const std::uint8_t> image,
                                            std::uint32_t slot) {
    if (slot & kByOrdinal) return std::to_string(slot & 0xFFFF);
    const std::optional<std::string_view> name =
        ReadZeroTerminated(image, std::uint64_t{slot} + kHintSize);
    if (!name) return std::nullopt;
    return std::string(*name);
}

bool FillAddressTable(std::span<std::uint8_t> image, std::uint64_t table, std::string_view module,
                      const ImportResolver& resolver) {
    for (std::uint64_t at = table;; at += 4) {
        const std::optional<std::uint32_t> slot = ReadU32(image, at);
        if (!slot) return false;
        if (*slot == 0) return true;
        const std::optional<std::string> function = ImportedFunction(image, *slot);
        if (!function) return false;
        // This platform has no loader for Windows modules: the resolver is the
        // only place an import can come from.
        const std::uint32_t address = resolver ? resolver(module, *function) : 0;
        if (address == 0) return false;
        WriteU32(image, at, address);
    }
}

}  // namespace

bool ResolveImports(std::span<std::uint8_t> image, const PeDataDirectory& directory,
                    const ImportResolver& resolver) {
    for (std::uint64_t descriptor = directory.address;; descriptor += kDescriptorSize) {
        const std::optional<std::uint32_t> table =
            ReadU32(image, descriptor + kDescriptorAddressTable);
        if (!table) return false;
        if (*table == 0) return true;
        const std::optional<std::uint32_t> name_at = ReadU32(image, descriptor + kDescriptorName);
        const std::optional<std::string_view> module =
            name_at ? ReadZeroTerminated(image, *name_at) : std::nullopt;
        if (!module) return false;
        // The module name lives in the image, which the table walk rewrites.
        if (!FillAddressTable(image, *table, std::string(*module), resolver)) return false;
    }
}

}  // namespace qinghe
