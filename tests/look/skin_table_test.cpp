#include "look/skin_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "look/rgb.h"
#include "look/skin_sheet.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

std::string NameOf(int position) {
    return GbkToUtf8(SkinAt(position).name);
}

TEST(SkinTableTest, HoldsSeventyNineNamedEntriesInTheirOrder) {
    ASSERT_EQ(SkinTable().size(), 79u);
    EXPECT_EQ(NameOf(1), "pf_adamant");
    EXPECT_EQ(NameOf(44), "pf_呵呵紫色");
    EXPECT_EQ(NameOf(kDefaultSkin), "pf_呵呵紫色");
    EXPECT_EQ(NameOf(79), "pf_紫定义");
    std::set<std::string> names;
    for (int i = 1; i <= kSkinCount; ++i) {
        EXPECT_EQ(NameOf(i).rfind("pf_", 0), 0u) << i;
        names.insert(NameOf(i));
    }
    EXPECT_EQ(names.size(), 79u);
}

TEST(SkinTableTest, EntriesEightAndSixtySevenAndFiftyOneAndFiftySixShareTheirBlocks) {
    EXPECT_EQ(SkinAt(8).block, SkinAt(67).block);
    EXPECT_EQ(SkinAt(51).block, SkinAt(56).block);
    // Every other entry has a block, and a style sheet, of its own.
    std::set<const SkinBlock*> blocks;
    std::set<std::string> sheets;
    for (const SkinEntry& entry : SkinTable()) {
        blocks.insert(entry.block);
        sheets.insert(entry.block->style_sheet);
    }
    EXPECT_EQ(blocks.size(), 77u);
    EXPECT_EQ(sheets.size(), 77u);
}

TEST(SkinTableTest, EveryDesignMeetsEveryPaletteOnceAndNeighboursDiffer) {
    std::set<std::pair<SkinDesign, Hue>> made;
    std::map<SkinDesign, int> per_design;
    for (const SkinEntry& entry : SkinTable()) {
        made.insert({entry.block->design, entry.block->hue});
        ++per_design[entry.block->design];
    }
    EXPECT_EQ(made.size(), 77u);  // 7 designs × 11 palettes
    EXPECT_EQ(per_design.size(), static_cast<std::size_t>(kSkinDesignCount));
    for (int i = 2; i <= kSkinCount; ++i)
        EXPECT_NE(SkinAt(i).block->design, SkinAt(i - 1).block->design) << i;
}

TEST(SkinTableTest, EveryTextOfEverySkinReadsAtAaContrast) {
    for (int i = 1; i <= kSkinCount; ++i) {
        const SkinBlock& block = *SkinAt(i).block;
        for (const ColourPair& pair : TextPairs(block.colours)) {
            const double ratio = ContrastRatio(pair.foreground, pair.background);
            EXPECT_GE(ratio, 4.5) << "skin " << i << " (" << RecipeOf(block.design).name << ", "
                                  << PaletteOf(block.hue).name << "): " << pair.role << " "
                                  << CssColour(pair.foreground) << " on "
                                  << CssColour(pair.background);
        }
    }
}

TEST(SkinTableTest, EveryControlOfEverySkinStandsOutFromItsSurroundings) {
    for (int i = 1; i <= kSkinCount; ++i) {
        const SkinBlock& block = *SkinAt(i).block;
        for (const ColourPair& pair : ControlPairs(block.colours)) {
            const double ratio = ContrastRatio(pair.foreground, pair.background);
            EXPECT_GE(ratio, 3.0) << "skin " << i << " (" << RecipeOf(block.design).name << ", "
                                  << PaletteOf(block.hue).name << "): " << pair.role << " "
                                  << CssColour(pair.foreground) << " on "
                                  << CssColour(pair.background);
        }
    }
}

TEST(SkinTableTest, EverySheetIsFilledAsciiAndCoversEveryKindOfWindowPart) {
    const char* const kSelectors[] = {"QMainWindow",
                                      "QDialog",
                                      "QMessageBox",
                                      "QMenuBar",
                                      "QMenu::item",
                                      "QToolBar",
                                      "QToolButton",
                                      "QStatusBar",
                                      "QTabWidget::pane",
                                      "QTabBar::tab",
                                      "QGroupBox",
                                      "QLineEdit",
                                      "QPlainTextEdit",
                                      "QComboBox",
                                      "QAbstractItemView",
                                      "alternate-background-color",
                                      "QHeaderView::section",
                                      "QTextBrowser",
                                      "QPushButton",
                                      "QCheckBox::indicator",
                                      "QRadioButton::indicator",
                                      "QProgressBar",
                                      "QScrollBar",
                                      "QToolTip",
                                      "qinghe--ui--WaitingBox",
                                      "QLabel[generationChar=\"set\"]",
                                      "QLabel[generationChar=\"none\"]"};
    for (const SkinEntry& entry : SkinTable()) {
        const std::string& sheet = entry.block->style_sheet;
        EXPECT_EQ(sheet.find('@'), std::string::npos) << GbkToUtf8(entry.name);
        for (char c : sheet)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << GbkToUtf8(entry.name);
        for (const char* selector : kSelectors)
            EXPECT_NE(sheet.find(selector), std::string::npos)
                << GbkToUtf8(entry.name) << " lacks " << selector;
    }
}

TEST(SkinColourTest, ContrastRatioFollowsTheWcagFormula) {
    const Rgb black = HexRgb(0x000000);
    const Rgb white = HexRgb(0xFFFFFF);
    EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, white), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, black), ContrastRatio(black, white));
    // #777777 on white is the well-known near miss of AA; #767676 just passes.
    EXPECT_LT(ContrastRatio(HexRgb(0x777777), white), 4.5);
    EXPECT_GE(ContrastRatio(HexRgb(0x767676), white), 4.5);
    EXPECT_NEAR(ContrastRatio(HexRgb(0xFF0000), white), 4.0, 0.01);
}

TEST(SkinColourTest, MixAndCssColour) {
    EXPECT_EQ(Mix(HexRgb(0x000000), HexRgb(0xFFFFFF), 0.5), HexRgb(0x808080));
    EXPECT_EQ(Mix(HexRgb(0x102030), HexRgb(0xFFFFFF), 0.0), HexRgb(0x102030));
    EXPECT_EQ(Mix(HexRgb(0x102030), HexRgb(0xA0B0C0), 1.0), HexRgb(0xA0B0C0));
    EXPECT_EQ(CssColour(HexRgb(0x0A1BFF)), "#0a1bff");
}

TEST(SkinSheetTest, FillSheetReplacesKnownWordsAndLeavesTheRest) {
    const std::vector<std::pair<std::string, std::string>> words = {{"window.bg", "#ffffff"},
                                                                    {"accent", "#123456"}};
    EXPECT_EQ(FillSheet("a { color: @accent@; background: @window.bg@; }", words),
              "a { color: #123456; background: #ffffff; }");
    EXPECT_EQ(FillSheet("@nothing@ @accent@", words), "@nothing@ #123456");
    EXPECT_EQ(FillSheet("mail@example @accent@", words), "mail@example #123456");
    EXPECT_EQ(FillSheet("trailing @", words), "trailing @");
    EXPECT_EQ(FillSheet("", words), "");
}

}  // namespace
}  // namespace qinghe
