#include "look/memory_module.h"

#include <algorithm>

#include "look/little_endian.h"
#include "look/pe_exports.h"
#include "look/pe_headers.h"
#include "look/pe_relocations.h"

namespace qinghe {
namespace {

// Copies `length` bytes of `image` at `from` to `to` in the region, when
// both ranges lie where they should.
bool CopyInto(std::span<std::uint8_t> region, std::uint64_t to, std::span<const std::uint8_t> image,
              std::uint64_t from, std::uint64_t length) {
    if (!FitsIn(image.size(), from, length) || !FitsIn(region.size(), to, length)) return false;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), length,
                region.begin() + static_cast<std::ptrdiff_t>(to));
    return true;
}

bool MapSections(std::span<std::uint8_t> region, std::span<const std::uint8_t> image,
                 const PeHeaders& headers) {
    if (!CopyInto(region, 0, image, 0, headers.headers_size())) return false;
    // The rest of every section stays zero, as the region came.
    for (const PeSection& section : headers.sections) {
        if (section.raw_size == 0 || section.virtual_address == 0) continue;
        if (!CopyInto(region, section.virtual_address, image, section.raw_offset, section.raw_size))
            return false;
    }
    return true;
}

}  // namespace

bool MemoryModule::Load(std::span<const std::uint8_t> image, const ImportResolver& resolver) {
    Free();
    const std::optional<PeHeaders> headers = ReadPeHeaders(image);
    if (!headers) return false;
    const std::uint64_t size = MappedImageSize(*headers);
    if (size == 0 || size > kMaxImageSize) return false;
    MappedRegion region = MappedRegion::Reserve(size, headers->image_base);
    if (!region || !MapSections(region.bytes(), image, *headers)) return false;

    const PeDataDirectory& relocations = headers->directory(PeDirectory::kBaseRelocation);
    // The image's words are 32 bits wide: the difference wraps around at 2^32.
    const auto delta = static_cast<std::uint32_t>(region.address() - headers->image_base);
    if (relocations.size > 0 && !ApplyBaseRelocations(region.bytes(), relocations, delta))
        return false;
    const PeDataDirectory& imports = headers->directory(PeDirectory::kImport);
    if (imports.address != 0 && !ResolveImports(region.bytes(), imports, resolver)) return false;
    // A DLL with an entry point expects it to run before anything else is
    // used; its code cannot run here.
    if ((headers->characteristics & kDllFlag) != 0 && headers->entry_point != 0) return false;

    region_ = std::move(region);
    entry_point_ = headers->entry_point;
    return true;
}

std::uintptr_t MemoryModule::GetProc(std::string_view name) const {
    if (!region_) return 0;
    const std::uint32_t address = FindExport(region_.bytes(), name);
    return address == 0 ? 0 : region_.address() + address;
}

bool MemoryModule::Free() {
    if (!region_) return false;
    region_.Release();
    entry_point_ = 0;
    return true;
}

std::uintptr_t MemoryModule::EntryPoint() const {
    return region_ ? region_.address() + entry_point_ : 0;
}

}  // namespace qinghe
