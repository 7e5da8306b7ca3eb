#include "look/skin_table.h"

#include <array>
#include <deque>
#include <vector>

#include "look/skin_sheet.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

// One row per entry: a new block of a design in a palette, or the block of
// an earlier entry. The designs take turns, so that stepping through the
// skins shows a different kind of look at every step.
struct Row {
    const char* name;  // UTF-8
    SkinDesign design = SkinDesign::kClear;
    Hue hue = Hue::kSteel;
    int same_block_as = 0;  // an earlier entry, counted from 1

    constexpr Row(const char* n, SkinDesign d, Hue h) : name(n), design(d), hue(h) {}
    constexpr Row(const char* n, int entry) : name(n), same_block_as(entry) {}
};

constexpr std::array<Row, kSkinCount> kRows = {{
    {"pf_adamant", SkinDesign::kGlossy, Hue::kSteel},         // 1
    {"pf_清新绯红", SkinDesign::kClear, Hue::kCrimson},       // 2
    {"pf_夜色青", SkinDesign::kNight, Hue::kTeal},            // 3
    {"pf_纸韵金", SkinDesign::kPaper, Hue::kGold},            // 4
    {"pf_卡片橙", SkinDesign::kCard, Hue::kOrange},           // 5
    {"pf_高对比棕", SkinDesign::kContrast, Hue::kBrown},      // 6
    {"pf_扁平蓝", SkinDesign::kFlat, Hue::kBlue},             // 7
    {"pf_水晶紫", SkinDesign::kGlossy, Hue::kPurple},         // 8
    {"pf_清新粉", SkinDesign::kClear, Hue::kPink},            // 9
    {"pf_夜色绿", SkinDesign::kNight, Hue::kGreen},           // 10
    {"pf_纸韵靛蓝", SkinDesign::kPaper, Hue::kIndigo},        // 11
    {"pf_卡片绯红", SkinDesign::kCard, Hue::kCrimson},        // 12
    {"pf_高对比金", SkinDesign::kContrast, Hue::kGold},       // 13
    {"pf_扁平青", SkinDesign::kFlat, Hue::kTeal},             // 14
    {"pf_水晶蓝", SkinDesign::kGlossy, Hue::kBlue},           // 15
    {"pf_清新棕", SkinDesign::kClear, Hue::kBrown},           // 16
    {"pf_夜色橙", SkinDesign::kNight, Hue::kOrange},          // 17
    {"pf_纸韵钢灰", SkinDesign::kPaper, Hue::kSteel},         // 18
    {"pf_卡片粉", SkinDesign::kCard, Hue::kPink},             // 19
    {"pf_高对比靛蓝", SkinDesign::kContrast, Hue::kIndigo},   // 20
    {"pf_扁平绿", SkinDesign::kFlat, Hue::kGreen},            // 21
    {"pf_水晶青", SkinDesign::kGlossy, Hue::kTeal},           // 22
    {"pf_清新金", SkinDesign::kClear, Hue::kGold},            // 23
    {"pf_夜色绯红", SkinDesign::kNight, Hue::kCrimson},       // 24
    {"pf_纸韵紫", SkinDesign::kPaper, Hue::kPurple},          // 25
    {"pf_卡片棕", SkinDesign::kCard, Hue::kBrown},            // 26
    {"pf_高对比钢灰", SkinDesign::kContrast, Hue::kSteel},    // 27
    {"pf_扁平橙", SkinDesign::kFlat, Hue::kOrange},           // 28
    {"pf_水晶绿", SkinDesign::kGlossy, Hue::kGreen},          // 29
    {"pf_清新靛蓝", SkinDesign::kClear, Hue::kIndigo},        // 30
    {"pf_夜色粉", SkinDesign::kNight, Hue::kPink},            // 31
    {"pf_纸韵蓝", SkinDesign::kPaper, Hue::kBlue},            // 32
    {"pf_卡片金", SkinDesign::kCard, Hue::kGold},             // 33
    {"pf_高对比紫", SkinDesign::kContrast, Hue::kPurple},     // 34
    {"pf_扁平绯红", SkinDesign::kFlat, Hue::kCrimson},        // 35
    {"pf_水晶橙", SkinDesign::kGlossy, Hue::kOrange},         // 36
    {"pf_清新钢灰", SkinDesign::kClear, Hue::kSteel},         // 37
    {"pf_夜色棕", SkinDesign::kNight, Hue::kBrown},           // 38
    {"pf_纸韵青", SkinDesign::kPaper, Hue::kTeal},            // 39
    {"pf_卡片靛蓝", SkinDesign::kCard, Hue::kIndigo},         // 40
    {"pf_高对比蓝", SkinDesign::kContrast, Hue::kBlue},       // 41
    {"pf_扁平粉", SkinDesign::kFlat, Hue::kPink},             // 42
    {"pf_水晶绯红", SkinDesign::kGlossy, Hue::kCrimson},      // 43
    {"pf_呵呵紫色", SkinDesign::kClear, Hue::kPurple},        // 44
    {"pf_夜色金", SkinDesign::kNight, Hue::kGold},            // 45
    {"pf_纸韵绿", SkinDesign::kPaper, Hue::kGreen},           // 46
    {"pf_卡片钢灰", SkinDesign::kCard, Hue::kSteel},          // 47
    {"pf_高对比青", SkinDesign::kContrast, Hue::kTeal},       // 48
    {"pf_扁平棕", SkinDesign::kFlat, Hue::kBrown},            // 49
    {"pf_水晶粉", SkinDesign::kGlossy, Hue::kPink},           // 50
    {"pf_清新蓝", SkinDesign::kClear, Hue::kBlue},            // 51
    {"pf_夜色靛蓝", SkinDesign::kNight, Hue::kIndigo},        // 52
    {"pf_纸韵橙", SkinDesign::kPaper, Hue::kOrange},          // 53
    {"pf_卡片紫", SkinDesign::kCard, Hue::kPurple},           // 54
    {"pf_高对比绿", SkinDesign::kContrast, Hue::kGreen},      // 55
    {"pf_碧空", 51},                                          // the block of entry 51
    {"pf_扁平金", SkinDesign::kFlat, Hue::kGold},             // 57
    {"pf_水晶棕", SkinDesign::kGlossy, Hue::kBrown},          // 58
    {"pf_清新青", SkinDesign::kClear, Hue::kTeal},            // 59
    {"pf_夜色钢灰", SkinDesign::kNight, Hue::kSteel},         // 60
    {"pf_纸韵绯红", SkinDesign::kPaper, Hue::kCrimson},       // 61
    {"pf_卡片蓝", SkinDesign::kCard, Hue::kBlue},             // 62
    {"pf_高对比橙", SkinDesign::kContrast, Hue::kOrange},     // 63
    {"pf_扁平靛蓝", SkinDesign::kFlat, Hue::kIndigo},         // 64
    {"pf_水晶金", SkinDesign::kGlossy, Hue::kGold},           // 65
    {"pf_清新绿", SkinDesign::kClear, Hue::kGreen},           // 66
    {"pf_紫晶", 8},                                           // the block of entry 8
    {"pf_夜色紫", SkinDesign::kNight, Hue::kPurple},          // 68
    {"pf_纸韵粉", SkinDesign::kPaper, Hue::kPink},            // 69
    {"pf_卡片青", SkinDesign::kCard, Hue::kTeal},             // 70
    {"pf_高对比绯红", SkinDesign::kContrast, Hue::kCrimson},  // 71
    {"pf_扁平钢灰", SkinDesign::kFlat, Hue::kSteel},          // 72
    {"pf_水晶靛蓝", SkinDesign::kGlossy, Hue::kIndigo},       // 73
    {"pf_清新橙", SkinDesign::kClear, Hue::kOrange},          // 74
    {"pf_夜色蓝", SkinDesign::kNight, Hue::kBlue},            // 75
    {"pf_纸韵棕", SkinDesign::kPaper, Hue::kBrown},           // 76
    {"pf_卡片绿", SkinDesign::kCard, Hue::kGreen},            // 77
    {"pf_高对比粉", SkinDesign::kContrast, Hue::kPink},       // 78
    {"pf_紫定义", SkinDesign::kFlat, Hue::kPurple},           // 79
}};

struct Table {
    std::deque<SkinBlock> blocks;  // a deque keeps the entries' pointers valid as it grows
    std::vector<SkinEntry> entries;
};

Table MakeTable() {
    Table table;
    table.entries.reserve(kSkinCount);
    for (const Row& row : kRows) {
        const SkinBlock* block = nullptr;
        if (row.same_block_as > 0) {
            block = table.entries[row.same_block_as - 1].block;
        } else {
            block = &table.blocks.emplace_back(MakeSkinBlock(row.design, row.hue));
        }
        table.entries.push_back({Utf8ToGbk(row.name), block});
    }
    return table;
}

}  // namespace

SkinBlock MakeSkinBlock(SkinDesign design, Hue hue) {
    const DesignRecipe& recipe = RecipeOf(design);
    SkinColours colours = recipe.colours(PaletteOf(hue));
    std::string sheet = std::string(CommonSkinRules()) + std::string(recipe.rules);
    std::string filled = FillSheet(sheet, SheetWords(colours));
    return {design, hue, colours, std::move(filled)};
}

std::span<const SkinEntry> SkinTable() {
    static const Table table = MakeTable();
    return table.entries;
}

const SkinEntry& SkinAt(int position) {
    return SkinTable()[static_cast<std::size_t>(position - 1)];
}

}  // namespace qinghe
