// The headers of a 32-bit Windows program image (PE32): the DOS header, the
// NT headers and the section table, read with every size checked against
// the bytes at hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qinghe {

// Fixed sizes and offsets of the PE32 layout.
inline constexpr std::uint64_t kDosHeaderSize = 64;
inline constexpr std::uint64_t kNtHeadersSize = 248;  // signature, file header, optional header
inline constexpr std::uint64_t kSectionHeaderSize = 40;
inline constexpr std::uint64_t kNtOffsetField = 0x3C;              // e_lfanew
inline constexpr std::uint64_t kDataDirectoriesInNtHeaders = 120;  // 16 entries of 8 bytes
inline constexpr std::uint16_t kDosSignature = 0x5A4D;             // "MZ"
inline constexpr std::uint32_t kNtSignature = 0x00004550;          // "PE\0\0"
inline constexpr std::uint16_t kExecutableImageFlag = 0x0002;
inline constexpr std::uint16_t kDllFlag = 0x2000;

enum class PeDirectory { kExport = 0, kImport = 1, kBaseRelocation = 5 };

struct PeDataDirectory {
    std::uint32_t address = 0;  // relative to the image base
    std::uint32_t size = 0;
};

struct PeSection {
    std::uint32_t virtual_size = 0;
    std::uint32_t virtual_address = 0;
    std::uint32_t raw_size = 0;    // SizeOfRawData
    std::uint32_t raw_offset = 0;  // PointerToRawData
};

struct PeHeaders {
    std::uint32_t nt_offset = 0;  // e_lfanew
    std::uint16_t characteristics = 0;
    std::uint32_t entry_point = 0;  // AddressOfEntryPoint
    std::uint32_t image_base = 0;   // the preferred address
    std::uint32_t section_alignment = 0;
    std::uint32_t size_of_image = 0;
    std::array<PeDataDirectory, 16> directories{};
    std::vector<PeSection> sections;

    const PeDataDirectory& directory(PeDirectory which) const {
        return directories[static_cast<std::size_t>(which)];
    }
    // DOS header up to the NT headers, NT headers and section table.
    std::uint64_t headers_size() const {
        return std::uint64_t{nt_offset} + kNtHeadersSize + kSectionHeaderSize * sections.size();
    }
};

// The headers of `image`; nothing when the image is shorter than a DOS
// header, lacks "MZ" or "PE\0\0", is not flagged as an executable image, or
// is too short for its NT headers or its section table.
std::optional<PeHeaders> ReadPeHeaders(std::span<const std::uint8_t> image);

// The number of bytes the image occupies once mapped: SizeOfImage, raised to
// the end of every section (the larger of its virtual and raw size, rounded
// up to the section alignment). 0 when that is 0 or a section has to be
// rounded to an alignment of 0.
std::uint64_t MappedImageSize(const PeHeaders& headers);

// Where the NT headers of a mapped image start, when "MZ" and "PE\0\0" are
// both where they belong.
std::optional<std::uint32_t> FindNtHeaders(std::span<const std::uint8_t> image);

}  // namespace qinghe
