#include "look/pe_headers.h"

#include <algorithm>

#include "look/little_endian.h"

namespace qinghe {
namespace {

// Offsets inside the NT headers.
constexpr std::uint64_t kSectionCount = 6;
constexpr std::uint64_t kCharacteristics = 22;
constexpr std::uint64_t kEntryPoint = 40;
constexpr std::uint64_t kImageBase = 52;
constexpr std::uint64_t kSectionAlignment = 56;
constexpr std::uint64_t kSizeOfImage = 80;

// Offsets inside a section header.
constexpr std::uint64_t kVirtualSize = 8;
constexpr std::uint64_t kVirtualAddress = 12;
constexpr std::uint64_t kRawSize = 16;
constexpr std::uint64_t kRawOffset = 20;

// Only called once the whole NT headers are known to lie inside the image.
std::uint32_t Word(std::span<const std::uint8_t> image, std::uint64_t offset) {
    return ReadU32(image, offset).value_or(0);
}

}  // namespace

std::optional<std::uint32_t> FindNtHeaders(std::span<const std::uint8_t> image) {
    if (image.size() < kDosHeaderSize || ReadU16(image, 0) != kDosSignature) return std::nullopt;
    const std::uint32_t nt = Word(image, kNtOffsetField);
    if (!FitsIn(image.size(), nt, kNtHeadersSize)) return std::nullopt;
    if (ReadU32(image, nt) != kNtSignature) return std::nullopt;
    return nt;
}

std::optional<PeHeaders> ReadPeHeaders(std::span<const std::uint8_t> image) {
    const std::optional<std::uint32_t> nt = FindNtHeaders(image);
    if (!nt) return std::nullopt;
    PeHeaders headers;
    headers.nt_offset = *nt;
    headers.characteristics = ReadU16(image, *nt + kCharacteristics).value_or(0);
    if ((headers.characteristics & kExecutableImageFlag) == 0) return std::nullopt;
    const std::uint16_t section_count = ReadU16(image, *nt + kSectionCount).value_or(0);
    const std::uint64_t table = std::uint64_t{*nt} + kNtHeadersSize;
    if (!FitsIn(image.size(), table, kSectionHeaderSize * section_count)) return std::nullopt;

    headers.entry_point = Word(image, *nt + kEntryPoint);
    headers.image_base = Word(image, *nt + kImageBase);
    headers.section_alignment = Word(image, *nt + kSectionAlignment);
    headers.size_of_image = Word(image, *nt + kSizeOfImage);
    for (std::size_t i = 0; i < headers.directories.size(); ++i) {
        const std::uint64_t entry = *nt + kDataDirectoriesInNtHeaders + 8 * i;
        headers.directories[i] = {Word(image, entry), Word(image, entry + 4)};
    }
    headers.sections.resize(section_count);
    for (std::uint16_t i = 0; i < section_count; ++i) {
        const std::uint64_t at = table + kSectionHeaderSize * i;
        headers.sections[i] = {Word(image, at + kVirtualSize), Word(image, at + kVirtualAddress),
                               Word(image, at + kRawSize), Word(image, at + kRawOffset)};
    }
    return headers;
}

std::uint64_t MappedImageSize(const PeHeaders& headers) {
    std::uint64_t size = headers.size_of_image;
    const std::uint64_t alignment = headers.section_alignment;
    for (const PeSection& section : headers.sections) {
        if (alignment == 0) return 0;
        const std::uint64_t end = std::uint64_t{section.virtual_address} +
                                  std::max(section.virtual_size, section.raw_size);
        size = std::max(size, (end + alignment - 1) / alignment * alignment);
    }
    return size;
}

}  // namespace qinghe
