// The tick boxes of a poem: which characters get one, which start ticked,
// where they stand, and the three buttons.
#include <gtest/gtest.h>

#include "reading/poem_char_picker.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

std::string Captions(const std::vector<PoemCharBox>& boxes) {
    std::string text;
    for (const PoemCharBox& box : boxes)
        text += box.caption;
    return GbkToUtf8(text);
}

std::vector<bool> Ticks(const std::vector<PoemCharBox>& boxes) {
    std::vector<bool> ticks;
    for (const PoemCharBox& box : boxes)
        ticks.push_back(box.ticked);
    return ticks;
}

TEST(PoemCharPickerTest, EveryOccurrenceButCommaAndFullStopGetsABox) {
    const auto boxes = PoemCharBoxes("春眠不觉晓，处处闻啼鸟。\r\n夜来风雨声？"_gbk, ""_gbk);
    EXPECT_EQ(Captions(boxes), "春眠不觉晓处处闻啼鸟夜来风雨声？");
    EXPECT_EQ(boxes.size(), 16u);
}

TEST(PoemCharPickerTest, TenCharactersAroundACommaFillOneRow) {
    const auto boxes = PoemCharBoxes("白日依山尽，黄河入海流。"_gbk, ""_gbk);
    ASSERT_EQ(boxes.size(), 10u);
    EXPECT_EQ(PickerCellAt(9), (PickerCell{9, 0, 360, 0}));
}

TEST(PoemCharPickerTest, InitialTicksComeFromTheInitials) {
    const auto boxes = PoemCharBoxes("明月明光"_gbk, "月明"_gbk);
    EXPECT_EQ(Ticks(boxes), (std::vector<bool>{true, true, true, false}));
}

TEST(PoemCharPickerTest, TicksMatchWholeCharactersOnly) {
    // The initials B1A1 B0A3 hold the bytes A1 B0 across their character
    // boundary; those are the bytes of "“", which they do not contain.
    const auto boxes = PoemCharBoxes("\xA1\xB0\xB0\xA3", "\xB1\xA1\xB0\xA3");
    EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, true}));
}

TEST(PoemCharPickerTest, ThirtyOneBoxesFillTwoRowsAndStartAThird) {
    EXPECT_EQ(PickerCellAt(0), (PickerCell{0, 0, 0, 0}));
    EXPECT_EQ(PickerCellAt(14), (PickerCell{14, 0, 560, 0}));
    EXPECT_EQ(PickerCellAt(15), (PickerCell{0, 1, 0, 20}));
    EXPECT_EQ(PickerCellAt(29), (PickerCell{14, 1, 560, 20}));
    EXPECT_EQ(PickerCellAt(30), (PickerCell{0, 2, 0, 40}));
}

TEST(PoemCharPickerTest, InvertingTwiceGivesBackTheTicks) {
    auto boxes = PoemCharBoxes("床前明月光"_gbk, "明月"_gbk);
    const std::vector<bool> before = Ticks(boxes);
    InvertTicks(boxes);
    EXPECT_EQ(Ticks(boxes), (std::vector<bool>{true, true, false, false, true}));
    InvertTicks(boxes);
    EXPECT_EQ(Ticks(boxes), before);
}

TEST(PoemCharPickerTest, SelectAllAndClearAll) {
    auto boxes = PoemCharBoxes("床前明月光"_gbk, "明"_gbk);
    SetAllTicks(boxes, true);
    EXPECT_EQ(Ticks(boxes), std::vector<bool>(5, true));
    SetAllTicks(boxes, false);
    EXPECT_EQ(Ticks(boxes), std::vector<bool>(5, false));
}

}  // namespace
}  // namespace qinghe
