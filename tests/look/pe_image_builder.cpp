#include "look/pe_image_builder.h"

#include <algorithm>

namespace qinghe::test {
namespace {

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

void Poke16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Grow(std::vector<std::uint8_t>& bytes, std::size_t size) {
    if (bytes.size() < size) bytes.resize(size, 0);
}

}  // namespace

void Poke32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void SectionContent::Put16(std::uint32_t offset, std::uint16_t value) {
    Grow(raw, offset + 2);
    Poke16(raw, offset, value);
}

void SectionContent::Put32(std::uint32_t offset, std::uint32_t value) {
    Grow(raw, offset + 4);
    Poke32(raw, offset, value);
}

void SectionContent::PutText(std::uint32_t offset, std::string_view text) {
    Grow(raw, offset + text.size() + 1);
    std::copy(text.begin(), text.end(), raw.begin() + offset);
    raw[offset + text.size()] = 0;
}

SectionContent& PeImageBuilder::AddSection(std::uint32_t virtual_address,
                                           std::uint32_t virtual_size) {
    sections.push_back({virtual_address, virtual_size, {}});
    return sections.back();
}

std::uint32_t PeImageBuilder::RawOffset(std::size_t index) const {
    std::uint32_t offset = AlignUp(static_cast<std::uint32_t>(kNtOffset + kNtHeadersSize +
                                                              kSectionHeaderSize * sections.size()),
                                   kFileAlignment);
    for (std::size_t i = 0; i < index; ++i)
        offset += AlignUp(static_cast<std::uint32_t>(sections[i].raw.size()), kFileAlignment);
    return offset;
}

std::vector<std::uint8_t> PeImageBuilder::Build() const {
    std::vector<std::uint8_t> image(RawOffset(sections.size()), 0);
    Poke16(image, 0, kDosSignature);
    Poke32(image, kNtOffsetField, kNtOffset);
    const std::size_t nt = kNtOffset;
    Poke32(image, nt, kNtSignature);
    Poke16(image, nt + 4, 0x014C);  // i386
    Poke16(image, nt + 6, static_cast<std::uint16_t>(sections.size()));
    Poke16(image, nt + 20, 224);  // size of the optional header
    Poke16(image, nt + 22, characteristics);
    Poke16(image, nt + 24, 0x010B);  // PE32
    Poke32(image, nt + 40, entry_point);
    Poke32(image, nt + 52, image_base);
    Poke32(image, nt + 56, section_alignment);
    Poke32(image, nt + 60, kFileAlignment);
    Poke32(image, nt + 80, size_of_image);
    Poke32(image, nt + 84, RawOffset(0));  // size of the headers
    Poke32(image, nt + 116, 16);           // number of data directories
    for (int i = 0; i < 16; ++i) {
        Poke32(image, nt + 120 + 8 * i, directories[i].address);
        Poke32(image, nt + 124 + 8 * i, directories[i].size);
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t header = nt + kNtHeadersSize + kSectionHeaderSize * i;
        image[header] = '.';
        image[header + 1] = static_cast<std::uint8_t>('a' + i);
        Poke32(image, header + 8, sections[i].virtual_size);
        Poke32(image, header + 12, sections[i].virtual_address);
        Poke32(image, header + 16, static_cast<std::uint32_t>(sections[i].raw.size()));
        Poke32(image, header + 20, RawOffset(i));
        std::copy(sections[i].raw.begin(), sections[i].raw.end(), image.begin() + RawOffset(i));
    }
    return image;
}

}  // namespace qinghe::test
