// Reading the two spellings of pinyin the name database holds, and taking a
// syllable apart into what the ear compares.
#include "quality/syllable.h"

#include <gtest/gtest.h>

#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

TEST(SyllableTest, NumberedSyllables) {
    std::string_view spelling;
    int tone = 0;
    ASSERT_TRUE(ParseNumberedSyllable("ji1", &spelling, &tone));
    EXPECT_EQ(spelling, "ji");
    EXPECT_EQ(tone, 1);
    ASSERT_TRUE(ParseNumberedSyllable("nv3", &spelling, &tone));
    EXPECT_EQ(spelling, "nv");
    EXPECT_EQ(tone, 3);
    ASSERT_TRUE(ParseNumberedSyllable("me5", &spelling, &tone));
    EXPECT_EQ(tone, 5);
    for (const char* bad : {"", "1", "ji", "ji6", "ji0", "Ji1", "j i1", "ji12"})
        EXPECT_FALSE(ParseNumberedSyllable(bad, &spelling, &tone)) << bad;
}

TEST(SyllableTest, ToneOfTheMarkedReadingInGbk) {
    struct Case {
        const char* marked;
        int tone;
    };
    const Case cases[] = {{"lǐ", 3}, {"wáng", 2}, {"zhāng", 1}, {"shàn", 4}, {"lǘ", 2},
                          {"nǚ", 3}, {"lǜ", 4},   {"lǖ", 1},    {"me", 5},   {"lü", 5},
                          {"ń", 2},  {"ň", 3},    {"ōu", 1},    {"ér", 2},   {"", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ToneOfMarkedGbk(Utf8ToGbk(c.marked)), c.tone) << c.marked;
}

TEST(SyllableTest, InitialsAndFinalsAsTheyAreHeard) {
    struct Case {
        const char* spelling;
        const char* initial;
        const char* final_sound;
    };
    const Case cases[] = {
        {"zhang", "zh", "ang"}, {"zang", "z", "ang"}, {"yang", "", "iang"}, {"wang", "", "uang"},
        {"yu", "", "v"},        {"ju", "j", "v"},     {"lv", "l", "v"},     {"xue", "x", "ve"},
        {"yi", "", "i"},        {"li", "l", "i"},     {"si", "s", "-i"},    {"zhi", "zh", "-hi"},
        {"ri", "r", "-hi"},     {"liu", "l", "iou"},  {"you", "", "iou"},   {"gui", "g", "uei"},
        {"wei", "", "uei"},     {"lun", "l", "uen"},  {"jun", "j", "vn"},   {"yun", "", "vn"},
        {"er", "", "er"},       {"ou", "", "ou"},     {"wu", "", "u"},      {"n", "", "n"},
    };
    for (const Case& c : cases) {
        SyllableParts parts = SplitSpelling(c.spelling);
        EXPECT_EQ(parts.initial, c.initial) << c.spelling;
        EXPECT_EQ(parts.final_sound, c.final_sound) << c.spelling;
    }
}

TEST(SyllableTest, LevelAndObliqueTones) {
    EXPECT_EQ(LevelOfTone(1), "平"_gbk);
    EXPECT_EQ(LevelOfTone(2), "平"_gbk);
    EXPECT_EQ(LevelOfTone(3), "仄"_gbk);
    EXPECT_EQ(LevelOfTone(4), "仄"_gbk);
    EXPECT_EQ(LevelOfTone(5), "轻"_gbk);
    EXPECT_EQ(LevelOfTone(0), "—"_gbk);
}

}  // namespace
}  // namespace qinghe
