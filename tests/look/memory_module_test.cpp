#include "look/memory_module.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "look/little_endian.h"
#include "look/pe_image_builder.h"

namespace qinghe {
namespace {

using test::PeImageBuilder;
using test::SectionContent;

std::uint32_t WordAt(const MemoryModule& module, std::uint32_t rva) {
    return ReadU32(module.Mapped(), rva).value();
}

// A page-aligned address that is free right now, with room for `size`
// bytes and a guard page on either side.
std::uintptr_t FreeAddress(std::size_t size) {
    const std::size_t total = size + 4 * 4096;
    void* probe = mmap(nullptr, total, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    EXPECT_NE(probe, MAP_FAILED);
    munmap(probe, total);
    return reinterpret_cast<std::uintptr_t>(probe) + 2 * 4096;
}

// Memory held at an address below 2 GiB for the length of a test.
class HeldPages {
  public:
    HeldPages()
        : at_(mmap(nullptr, kSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0)) {}
    ~HeldPages() { munmap(at_, kSize); }
    std::uint32_t address32() const {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(at_));
    }
    std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(at_); }

  private:
    static constexpr std::size_t kSize = 0x10000;
    void* at_;
};

TEST(MemoryModuleTest, MapsHeadersAndSectionsAndZeroFillsTheRest) {
    PeImageBuilder builder;
    SectionContent& code = builder.AddSection(0x1000, 0x1800);  // longer than its raw data
    code.PutText(0, "section one");
    code.Put32(0x1F0, 0xA1B2C3D4);
    SectionContent& data = builder.AddSection(0x3000, 0x10);
    data.PutText(0, "two");
    const std::vector<std::uint8_t> image = builder.Build();

    MemoryModule module;
    ASSERT_TRUE(module.Load(image));
    ASSERT_NE(module.Handle(), 0u);
    // 0x3000 + 0x200 raw bytes rounded up to the alignment: 0x4000, above SizeOfImage.
    ASSERT_EQ(module.Mapped().size(), 0x4000u);
    const std::uint8_t* base = module.Mapped().data();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(base), module.Handle());
    const std::size_t headers = PeImageBuilder::kNtOffset + kNtHeadersSize + 2 * kSectionHeaderSize;
    EXPECT_EQ(std::memcmp(base, image.data(), headers), 0);
    EXPECT_EQ(base[headers], 0);  // past the section table nothing of the file is copied
    EXPECT_STREQ(reinterpret_cast<const char*>(base + 0x1000), "section one");
    EXPECT_EQ(WordAt(module, 0x11F0), 0xA1B2C3D4u);
    EXPECT_STREQ(reinterpret_cast<const char*>(base + 0x3000), "two");
    for (std::uint32_t rva : {0x1200u, 0x27FCu, 0x3010u, 0x3FFCu})
        EXPECT_EQ(WordAt(module, rva), 0u) << std::hex << rva;
}

TEST(MemoryModuleTest, HeaderChecksFailWithoutMappingAnything) {
    const std::vector<std::uint8_t> good = PeImageBuilder{}.Build();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
    };
    std::vector<Case> cases;
    cases.push_back({"63 bytes", {good.begin(), good.begin() + 63}});
    cases.push_back({"no MZ", good});
    cases.back().image[0] = 'X';
    // e_lfanew + 248 is one byte past the end.
    cases.push_back({"NT headers cut off", {good.begin(), good.begin() + 0x80 + 247}});
    cases.push_back({"e_lfanew far away", good});
    test::Poke32(cases.back().image, kNtOffsetField, 0xFFFFFFF0);
    cases.push_back({"no PE signature", good});
    cases.back().image[0x81] = 'X';
    cases.push_back({"not an executable image", good});
    cases.back().image[0x80 + 22] &= ~kExecutableImageFlag;
    cases.push_back({"section table cut off", good});
    cases.back().image[0x80 + 6] = 30;  // 30 sections do not fit in the file
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadPeHeaders(c.image)) << c.what;
        MemoryModule module;
        EXPECT_FALSE(module.Load(c.image)) << c.what;
        EXPECT_EQ(module.Handle(), 0u) << c.what;
        EXPECT_TRUE(module.Mapped().empty()) << c.what;
    }
    MemoryModule module;
    EXPECT_TRUE(module.Load(good));
}

TEST(MemoryModuleTest, ImageSizeTakesTheLargestRoundedSectionEnd) {
    struct Case {
        std::uint32_t size_of_image;
        std::uint32_t alignment;
        std::vector<PeSection> sections;  // virtual size, address, raw size, raw offset
        std::uint64_t expected;
    };
    const Case cases[] = {
        {0x5000, 0x1000, {{0x100, 0x1000, 0x200, 0}}, 0x5000},
        {0x1000, 0x1000, {{0x100, 0x1000, 0x200, 0}}, 0x2000},
        {0x1000, 0x1000, {{0x1001, 0x1000, 0x200, 0}}, 0x3000},  // the virtual size is larger
        {0x1000, 0x1000, {{0x10, 0x2000, 0x1200, 0}}, 0x4000},   // the raw size is larger
        {0x1000, 0x1000, {{0, 0x2000, 0, 0}, {0x10, 0x1000, 0x10, 0}}, 0x2000},
        {0, 0x200, {{0x10, 0x400, 0x10, 0}}, 0x600},
        {0xFFFFFFFF, 0x1000, {{0xFFFFFFFF, 0xFFFFF000, 0, 0}}, 0x1FFFFF000},  // no wrap-around
        {0, 0x1000, {}, 0},                                                   // nothing at all
        {0x3000, 0, {{0x10, 0x1000, 0x10, 0}}, 0},  // no alignment to round to
        {0x3000, 0, {}, 0x3000},
    };
    for (const Case& c : cases) {
        PeHeaders headers;
        headers.size_of_image = c.size_of_image;
        headers.section_alignment = c.alignment;
        headers.sections = c.sections;
        EXPECT_EQ(MappedImageSize(headers), c.expected) << std::hex << c.size_of_image;
    }
}

TEST(MemoryModuleTest, RefusesAnImageLargerThanTheLimitOrOfSizeZero) {
    PeImageBuilder builder;
    builder.size_of_image = MemoryModule::kMaxImageSize + 1;
    MemoryModule module;
    EXPECT_FALSE(module.Load(builder.Build()));
    builder.size_of_image = 0;
    EXPECT_FALSE(module.Load(builder.Build()));
    builder.size_of_image = MemoryModule::kMaxImageSize;
    EXPECT_TRUE(module.Load(builder.Build()));
}

TEST(MemoryModuleTest, SectionDataOutsideTheFileFailsTheLoad) {
    PeImageBuilder builder;
    builder.AddSection(0x1000, 0x100).PutText(0, "x");
    std::vector<std::uint8_t> image = builder.Build();
    const std::size_t raw_size_field = PeImageBuilder::kNtOffset + kNtHeadersSize + 16;
    test::Poke32(image, raw_size_field, static_cast<std::uint32_t>(image.size()));
    MemoryModule module;
    EXPECT_FALSE(module.Load(image));
    EXPECT_EQ(module.Handle(), 0u);
}

// An image with words at 0x1000..0x100C and relocation blocks in section 2.
struct RelocationImage {
    PeImageBuilder builder;
    SectionContent* blocks;
    std::uint32_t size = 0;  // of the relocation directory so far

    RelocationImage() {
        SectionContent& words = builder.AddSection(0x1000, 0x100);
        for (std::uint32_t i = 0; i < 4; ++i)
            words.Put32(4 * i, 0x10001000 + 0x100 * i);
        blocks = &builder.AddSection(0x2000, 0x100);
    }
    void AddBlock(std::uint32_t page, std::vector<std::uint16_t> entries,
                  std::uint32_t block_size = 0) {
        if (block_size == 0) block_size = static_cast<std::uint32_t>(8 + 2 * entries.size());
        blocks->Put32(size, page);
        blocks->Put32(size + 4, block_size);
        for (std::size_t i = 0; i < entries.size(); ++i)
            blocks->Put16(static_cast<std::uint32_t>(size + 8 + 2 * i), entries[i]);
        size += std::max<std::uint32_t>(block_size, 8);  // never over a header just written
    }
    std::vector<std::uint8_t> Build(std::uint32_t directory_size) {
        builder.SetDirectory(PeDirectory::kBaseRelocation, 0x2000, directory_size);
        return builder.Build();
    }
};

TEST(MemoryModuleTest, RelocationFixesType3WordsAndSkipsOthers) {
    HeldPages occupied;  // the preferred address is taken: the image moves
    RelocationImage relocation;
    relocation.builder.image_base = occupied.address32();
    // Word 0 type 3, word 1 type 0 (padding), word 2 type 10, word 3 type 3.
    relocation.AddBlock(0x1000, {0x3000, 0x0004, 0xA008, 0x300C});
    MemoryModule module;
    ASSERT_TRUE(module.Load(relocation.Build(relocation.size)));
    ASSERT_NE(module.Handle(), occupied.address());
    const auto delta = static_cast<std::uint32_t>(module.Handle() - occupied.address32());
    ASSERT_NE(delta, 0u);
    EXPECT_EQ(WordAt(module, 0x1000), 0x10001000 + delta);
    EXPECT_EQ(WordAt(module, 0x1004), 0x10001100u);
    EXPECT_EQ(WordAt(module, 0x1008), 0x10001200u);
    EXPECT_EQ(WordAt(module, 0x100C), 0x10001300 + delta);
}

TEST(MemoryModuleTest, AtThePreferredAddressTheWordsStayAsTheyAre) {
    RelocationImage relocation;
    const std::uintptr_t free = FreeAddress(0x3000);
    if (free > 0xFFFFF000u) GTEST_SKIP() << "no free address below 4 GiB to prefer";
    relocation.builder.image_base = static_cast<std::uint32_t>(free);
    relocation.AddBlock(0x1000, {0x3000, 0x3004});
    MemoryModule module;
    ASSERT_TRUE(module.Load(relocation.Build(relocation.size)));
    if (module.Handle() != free) GTEST_SKIP() << "the system placed the image elsewhere";
    EXPECT_EQ(WordAt(module, 0x1000), 0x10001000u);
    EXPECT_EQ(WordAt(module, 0x1004), 0x10001100u);
}

TEST(MemoryModuleTest, RelocationWalkEndsWhereItShould) {
    HeldPages occupied;
    for (int variant = 0; variant < 4; ++variant) {
        RelocationImage relocation;
        relocation.builder.image_base = occupied.address32();
        relocation.AddBlock(0x1000, {0x3000});
        std::uint32_t directory = 0;
        const char* what = "";
        bool second_applies = false;
        switch (variant) {
            case 0:
                what = "two blocks, both inside the directory";
                relocation.AddBlock(0x1000, {0x3004});
                directory = relocation.size;
                second_applies = true;
                break;
            case 1:
                what = "a block with page address 0 ends the walk";
                relocation.AddBlock(0, {0x3004});
                relocation.AddBlock(0x1000, {0x3004});
                directory = relocation.size;
                break;
            case 2:
                what = "a block size below 8 ends the walk";
                relocation.AddBlock(0x1000, {}, 6);
                relocation.AddBlock(0x1000, {0x3004});
                directory = relocation.size;
                break;
            case 3:
                what = "the end of the directory ends the walk";
                directory = relocation.size;
                relocation.AddBlock(0x1000, {0x3004});
                break;
        }
        MemoryModule module;
        ASSERT_TRUE(module.Load(relocation.Build(directory))) << what;
        const auto delta = static_cast<std::uint32_t>(module.Handle() - occupied.address32());
        EXPECT_EQ(WordAt(module, 0x1000), 0x10001000 + delta) << what;
        EXPECT_EQ(WordAt(module, 0x1004), 0x10001100 + (second_applies ? delta : 0)) << what;
    }
}

TEST(MemoryModuleTest, AFixUpOrADirectoryOutsideTheImageFailsTheLoad) {
    {
        RelocationImage relocation;
        relocation.AddBlock(0x2FF0, {0x300E});  // the word at 0x2FFE runs past 0x3000
        MemoryModule module;
        EXPECT_FALSE(module.Load(relocation.Build(relocation.size)));
        EXPECT_EQ(module.Handle(), 0u);
    }
    {
        RelocationImage relocation;
        relocation.AddBlock(0x1000, {0x3000});
        MemoryModule module;
        EXPECT_FALSE(module.Load(relocation.Build(0x2000)));  // 0x2000 + 0x2000 > 0x3000
    }
}

// An image importing two functions of "KERNEL32.dll": one by name, one by
// ordinal 12.
std::vector<std::uint8_t> ImportingImage() {
    PeImageBuilder builder;
    SectionContent& imports = builder.AddSection(0x1000, 0x200);
    imports.Put32(0x00, 0);                  // descriptor: original table (unused)
    imports.Put32(0x0C, imports.Rva(0x80));  // module name
    imports.Put32(0x10, imports.Rva(0x40));  // import address table
    imports.Put32(0x14 + 0x10, 0);           // the closing descriptor
    imports.Put32(0x40, imports.Rva(0xA0));  // slot 0: hint and name
    imports.Put32(0x44, 0x80000000 | 12);    // slot 1: ordinal 12
    imports.Put32(0x48, 0);
    imports.PutText(0x80, "KERNEL32.dll");
    imports.Put16(0xA0, 7);
    imports.PutText(0xA2, "GetTickCount");
    builder.SetDirectory(PeDirectory::kImport, 0x1000, 40);
    return builder.Build();
}

TEST(MemoryModuleTest, ImportsComeFromTheResolverByNameAndOrdinalText) {
    std::vector<std::pair<std::string, std::string>> asked;
    const ImportResolver resolver = [&](std::string_view module, std::string_view function) {
        asked.emplace_back(module, function);
        return function == "12" ? 0xCAFE0012u : 0xCAFE0001u;
    };
    MemoryModule module;
    ASSERT_TRUE(module.Load(ImportingImage(), resolver));
    using Asked = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(asked, (Asked{{"KERNEL32.dll", "GetTickCount"}, {"KERNEL32.dll", "12"}}));
    EXPECT_EQ(WordAt(module, 0x1040), 0xCAFE0001u);
    EXPECT_EQ(WordAt(module, 0x1044), 0xCAFE0012u);
    EXPECT_EQ(WordAt(module, 0x1048), 0u);
}

TEST(MemoryModuleTest, AnImportNobodySuppliesFailsTheLoad) {
    MemoryModule module;
    EXPECT_FALSE(module.Load(ImportingImage()));  // no resolver, no platform loader
    EXPECT_EQ(module.Handle(), 0u);
    const ImportResolver knows_names_only = [](std::string_view, std::string_view function) {
        return function == "12" ? 0u : 0x1234u;
    };
    EXPECT_FALSE(module.Load(ImportingImage(), knows_names_only));
    EXPECT_EQ(module.Handle(), 0u);
}

// Exports of an image with ordinal base 10: functions 10..14, names
// "Alpha" → 0, "Beta" → 3, "Empty" → 2 (address 0), "Empty" → 1, "Far" → 4
// (outside the image); function 3 is forwarded (its address points into the
// export directory).
std::vector<std::uint8_t> ExportingImage() {
    PeImageBuilder builder;
    builder.AddSection(0x1000, 0x100).PutText(0, "code");
    SectionContent& exports = builder.AddSection(0x2000, 0x400);
    exports.Put32(12, exports.Rva(0x200));  // the module's name
    exports.Put32(16, 10);                  // ordinal base
    exports.Put32(20, 5);                   // functions
    exports.Put32(24, 5);                   // names
    exports.Put32(28, exports.Rva(0x40));
    exports.Put32(32, exports.Rva(0x60));
    exports.Put32(36, exports.Rva(0x80));
    const std::uint32_t functions[] = {0x1000, 0x1010, 0, exports.Rva(0x300), 0x7FFFF000};
    for (std::uint32_t i = 0; i < 5; ++i)
        exports.Put32(0x40 + 4 * i, functions[i]);
    const std::pair<const char*, std::uint16_t> names[] = {
        {"Alpha", 0}, {"Beta", 3}, {"Empty", 2}, {"Empty", 1}, {"Far", 4}};
    for (std::uint32_t i = 0; i < 5; ++i) {
        exports.Put32(0x60 + 4 * i, exports.Rva(0x100 + 0x10 * i));
        exports.Put16(0x80 + 2 * i, names[i].second);
        exports.PutText(0x100 + 0x10 * i, names[i].first);
    }
    exports.PutText(0x200, "test.dll");
    exports.PutText(0x300, "OTHER.Function");
    builder.SetDirectory(PeDirectory::kExport, 0x2000, 0x400);
    return builder.Build();
}

TEST(MemoryModuleTest, GetProcFindsExportsByNameAndByOrdinalText) {
    MemoryModule module;
    ASSERT_TRUE(module.Load(ExportingImage()));
    const std::uintptr_t base = module.Handle();
    const std::map<std::string, std::uintptr_t> expected = {
        {"Alpha", base + 0x1000},
        {"Beta", base + 0x2300},   // forwarded: the text "OTHER.Function", unresolved
        {"Empty", base + 0x1010},  // the first "Empty" has address 0 and is passed over
        {"Far", 0},                // outside the image
        {"alpha", 0},              // names match case-sensitively
        {"Gamma", 0},
        {"", 0},
        {"10", base + 0x1000},  // ordinals 10..14
        {"11", base + 0x1010},
        {"12", 0},  // ordinal 12 has address 0
        {"13", base + 0x2300},
        {"14", 0},
        {"9", 0},
        {"15", 0},
        {"-1", 0},
        {"010", 0},  // not the decimal text of 10: a name, not exported
        {"99999999999", 0},
    };
    for (const auto& [name, address] : expected)
        EXPECT_EQ(module.GetProc(name), address) << name;
    EXPECT_STREQ(reinterpret_cast<const char*>(module.GetProc("Beta")), "OTHER.Function");
}

TEST(MemoryModuleTest, GetProcSearchesTheFirst65536NamesOfAForgedCount) {
    PeImageBuilder builder;
    builder.AddSection(0x1000, 0x10).PutText(0, "code");
    SectionContent& exports = builder.AddSection(0x2000, 0x10);
    const std::uint32_t kNames = 65537;
    const std::uint32_t functions = 0x40, ordinals = 0x80, names = 0x100;
    exports.Put32(16, 1);           // ordinal base
    exports.Put32(20, 1);           // one function
    exports.Put32(24, 0xFFFFFFFF);  // a forged count of names
    exports.Put32(28, exports.Rva(functions));
    exports.Put32(32, exports.Rva(names));
    exports.Put32(36, exports.Rva(ordinals));
    exports.Put32(functions, 0x1000);
    exports.PutText(0x60, "Early");
    exports.PutText(0x70, "Late");
    exports.Put32(names, exports.Rva(0x60));                     // name 0
    exports.Put32(names + 4 * (kNames - 1), exports.Rva(0x70));  // name 65 536, past the limit
    exports.Put16(ordinals + 2 * (kNames - 1), 0);
    builder.SetDirectory(PeDirectory::kExport, 0x2000, 0x40);
    builder.size_of_image = 0x1000;
    MemoryModule module;
    ASSERT_TRUE(module.Load(builder.Build()));
    EXPECT_EQ(module.GetProc("Early"), module.Handle() + 0x1000);
    EXPECT_EQ(module.GetProc("Late"), 0u);
}

TEST(MemoryModuleTest, GetProcIsZeroWithoutAnExportDirectoryOrAModule) {
    MemoryModule module;
    EXPECT_EQ(module.GetProc("Alpha"), 0u);
    ASSERT_TRUE(module.Load(PeImageBuilder{}.Build()));
    EXPECT_EQ(module.GetProc("Alpha"), 0u);
    EXPECT_EQ(module.GetProc("1"), 0u);
}

TEST(MemoryModuleTest, ADllThatNeedsItsEntryPointIsRefused) {
    PeImageBuilder builder;
    builder.AddSection(0x1000, 0x10).PutText(0, "code");
    builder.entry_point = 0x1000;
    MemoryModule module;
    EXPECT_FALSE(module.Load(builder.Build()));
    EXPECT_EQ(module.Handle(), 0u);
    // Not a DLL: nothing would be called, and the entry point is only an address.
    builder.characteristics = kExecutableImageFlag;
    ASSERT_TRUE(module.Load(builder.Build()));
    EXPECT_EQ(module.EntryPoint(), module.Handle() + 0x1000);
}

TEST(MemoryModuleTest, LoadReplacesTheModuleAndFreeReleasesIt) {
    MemoryModule module;
    EXPECT_FALSE(module.Free());
    ASSERT_TRUE(module.Load(ExportingImage()));
    ASSERT_NE(module.GetProc("Alpha"), 0u);
    ASSERT_TRUE(module.Load(PeImageBuilder{}.Build()));
    EXPECT_EQ(module.GetProc("Alpha"), 0u);
    EXPECT_TRUE(module.Free());
    EXPECT_EQ(module.Handle(), 0u);
    EXPECT_EQ(module.EntryPoint(), 0u);
    EXPECT_FALSE(module.Free());
    // A failed load leaves nothing behind, not even the module before it.
    ASSERT_TRUE(module.Load(ExportingImage()));
    EXPECT_FALSE(module.Load(std::vector<std::uint8_t>(63, 0)));
    EXPECT_EQ(module.Handle(), 0u);
}

}  // namespace
}  // namespace qinghe
