// A loader for 32-bit Windows program images (PE32) held in memory: it
// checks the headers, maps the sections, applies the base relocations,
// fills the imports and finds exports by name or ordinal. Every offset is
// taken from the image and checked: whatever bytes it is given, the loader
// reads and writes only inside the image and the region it mapped.
//
// This platform cannot run the image's code. The region is never
// executable, an image that asks for its entry point to be called (a DLL
// with an entry point) is refused, and imports come from the resolver alone.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "look/mapped_region.h"
#include "look/pe_imports.h"

namespace qinghe {

class MemoryModule {
  public:
    // Far more than any image this program could carry; it keeps a forged
    // header from reserving gigabytes and the relocation walk short.
    static constexpr std::uint64_t kMaxImageSize = 64u << 20;

    MemoryModule() = default;
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;

    // Loads `image`, first freeing a module this instance holds. The
    // resolver supplies every import. False, with nothing mapped, when the
    // image is malformed, too large, needs an import nobody supplies, or
    // needs its entry point called.
    bool Load(std::span<const std::uint8_t> image, const ImportResolver& resolver = {});
    // The address of the export `name` (a name, or an ordinal as decimal
    // text), 0 when not found or nothing is loaded.
    std::uintptr_t GetProc(std::string_view name) const;
    // Releases the module; false when none was loaded.
    bool Free();

    // The image base, 0 when nothing is loaded.
    std::uintptr_t Handle() const { return region_.address(); }
    // The image base plus the entry point's address, 0 when nothing is loaded.
    std::uintptr_t EntryPoint() const;
    // The mapped image, empty when nothing is loaded.
    std::span<const std::uint8_t> Mapped() const { return region_.bytes(); }

  private:
    MappedRegion region_;
    std::uint32_t entry_point_ = 0;
};

}  // namespace qinghe
