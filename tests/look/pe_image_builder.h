// Small synthetic 32-bit program images (PE32) for the loader's tests and
// the fuzz target's seeds: a DOS header, the NT headers, a section table and
// the sections' raw data, each section's bytes written at its own offsets.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "look/pe_headers.h"

namespace qinghe::test {

struct SectionContent {
    std::uint32_t virtual_address = 0;
    std::uint32_t virtual_size = 0;
    std::vector<std::uint8_t> raw;  // SizeOfRawData is its size

    // Writes at `offset` inside the section, growing the raw data as needed.
    void Put16(std::uint32_t offset, std::uint16_t value);
    void Put32(std::uint32_t offset, std::uint32_t value);
    void PutText(std::uint32_t offset, std::string_view text);  // with its terminating zero
    // The address of `offset` relative to the image base.
    std::uint32_t Rva(std::uint32_t offset) const { return virtual_address + offset; }
};

class PeImageBuilder {
  public:
    static constexpr std::uint32_t kNtOffset = 0x80;
    static constexpr std::uint32_t kFileAlignment = 0x200;

    std::uint16_t characteristics = kExecutableImageFlag | kDllFlag;
    std::uint32_t entry_point = 0;
    std::uint32_t image_base = 0x10000000;
    std::uint32_t section_alignment = 0x1000;
    std::uint32_t size_of_image = 0x3000;
    PeDataDirectory directories[16] = {};
    std::vector<SectionContent> sections;

    SectionContent& AddSection(std::uint32_t virtual_address, std::uint32_t virtual_size);
    void SetDirectory(PeDirectory which, std::uint32_t address, std::uint32_t size) {
        directories[static_cast<int>(which)] = {address, size};
    }
    // The image file: headers, then each section's raw data at the next
    // multiple of the file alignment.
    std::vector<std::uint8_t> Build() const;
    // Where section `index`'s raw data begins in Build()'s bytes.
    std::uint32_t RawOffset(std::size_t index) const;
};

// Writes a 32-bit word into `bytes` at `offset` (inside).
void Poke32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

}  // namespace qinghe::test
