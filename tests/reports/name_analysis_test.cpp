#include "reports/name_analysis.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureChar;
using test::FixtureDatabase;
using test::LoadedFixture;

std::string Utf8(const std::string& gbk) {
    return GbkToUtf8(gbk);
}

struct GridCase {
    const char* surname;
    const char* given;
    int heaven, person, earth, total, outer;
    const char* elements;
    int simplified_total;
};

// Fixture counts (Kangxi): 李 7, 欧 15, 阳 17, 志 7, 强 12, 明 8, 华 14.
TEST(NameAnalysisTest, GridsOfTheFourShapes) {
    LoadedFixture fixture;
    const GridCase cases[] = {
        {"李", "明", 8, 15, 9, 15, 2, "火火", 15},
        {"李", "志强", 8, 14, 19, 26, 13, "火火木", 26},
        {"欧阳", "明华", 32, 25, 22, 54, 29, "土土火水", 28},
        {"欧阳", "明", 32, 25, 9, 40, 16, "土土火", 22},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(std::string(c.surname) + c.given);
        NameAnalysis a = AnalyseName(fixture.db(), Utf8ToGbk(c.surname), Utf8ToGbk(c.given));
        EXPECT_EQ(a.grids.heaven, c.heaven);
        EXPECT_EQ(a.grids.person, c.person);
        EXPECT_EQ(a.grids.earth, c.earth);
        EXPECT_EQ(a.grids.total, c.total);
        EXPECT_EQ(a.grids.outer, c.outer);
        EXPECT_EQ(Utf8(a.grids.elements), c.elements);
        EXPECT_EQ(a.grids.simplified_total, c.simplified_total);
        EXPECT_EQ(a.readings[kTotalGrid].number, c.total);
    }
}

TEST(NameAnalysisTest, CharactersCarryTheirRowAndAbsentPlacesStayEmpty) {
    LoadedFixture fixture;
    NameAnalysis a = AnalyseName(fixture.db(), "欧阳"_gbk, "明"_gbk);
    EXPECT_EQ(Utf8(a.characters[0].simplified), "欧");
    EXPECT_EQ(Utf8(a.characters[0].traditional), "歐");
    EXPECT_EQ(Utf8(a.characters[0].pinyin), "ōu");
    EXPECT_EQ(a.characters[0].simplified_strokes, 8);
    EXPECT_EQ(a.characters[0].kangxi_strokes, 15);
    EXPECT_EQ(Utf8(a.characters[0].element), "土");
    EXPECT_EQ(Utf8(a.characters[1].traditional), "陽");
    EXPECT_EQ(Utf8(a.characters[2].simplified), "明");
    // The second given character is absent: 0 and empty texts.
    EXPECT_EQ(a.characters[3], AnalysedCharacter{});
    EXPECT_EQ(a.surname_length, 2);
    EXPECT_EQ(a.given_length, 1);
}

TEST(NameAnalysisTest, GridTextsAreJoinedAndHintsBreakAtBars) {
    FixtureDatabase content;
    test::SetFullNumberRow(content, 8, "吉");
    test::SetFullTalentsRow(content, "金火水", "中");
    LoadedFixture fixture(content);
    NameAnalysis a = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);  // 8,14,19,26,13
    const GridReading& heaven = a.readings[kHeavenGrid];
    EXPECT_EQ(heaven.number, 8);
    EXPECT_EQ(Utf8(heaven.element), "金");
    EXPECT_EQ(Utf8(heaven.luck), "吉");
    EXPECT_EQ(Utf8(heaven.summary), "8解释一(8解释三)");
    EXPECT_EQ(Utf8(heaven.detail),
              "8解释二<BR>基业:8基业<BR>家庭:8家庭<BR>健康:8健康<BR>含义:8含义");
    EXPECT_EQ(Utf8(heaven.hints), "8甲<BR>8乙");

    EXPECT_EQ(Utf8(a.talents.key), "金火水");
    EXPECT_EQ(Utf8(a.talents.luck), "中");
    EXPECT_EQ(Utf8(a.talents.summary), "金火水解释一");
    EXPECT_EQ(Utf8(a.talents.detail),
              "1、总论:金火水总论<BR>2、性格:金火水性格<BR>3、意志:金火水意志<BR>"
              "4、事业:金火水事业<BR>5、家庭:金火水家庭<BR>6、婚姻:金火水婚姻<BR>"
              "7、子女:金火水子女<BR>8、社交:金火水社交<BR>9、精神:金火水精神<BR>"
              "10、财运:金火水财运<BR>11、健康:金火水健康<BR>12、老运:金火水老运");
    EXPECT_EQ(Utf8(a.talents.on_basis), "金火水基础运");
    EXPECT_EQ(Utf8(a.talents.on_success), "金火水成功运");
    EXPECT_EQ(Utf8(a.talents.on_relations), "金火水人际");
    EXPECT_EQ(Utf8(a.talents.on_character), "金火水性格影响");
    EXPECT_FLOAT_EQ(a.score, 97.75f);  // the three talents 中: 100 − 15 × 0.15
    EXPECT_EQ(a.integer_score, 97);
}

TEST(NameAnalysisTest, HintsKeepACharacterWhoseSecondByteIsABar) {
    FixtureDatabase content;
    content.RemoveNumber(8).AddRow("QH_八一灵动数",
                                   {std::int64_t{8}, "吉", "", "", "", "", "", "", "", "亅|皘"});
    LoadedFixture fixture(content);
    NameAnalysis a = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);
    EXPECT_EQ(Utf8(a.readings[kHeavenGrid].hints), "亅<BR>皘");
}

// 总格 90 has no row: no luck, "()" and the labels alone; the score loses the
// 20 of 总格 and lands exactly on 80, which is in the 80–90 band.
TEST(NameAnalysisTest, TotalAbove81ReadsEmptyAndScoresExactly80) {
    FixtureDatabase content;
    content.AddChar(FixtureChar::Of("鑫", 24, 30, "金"))
        .AddChar(FixtureChar::Of("麟", 23, 30, "木"))
        .AddChar(FixtureChar::Of("龘", 48, 30, "火"));
    LoadedFixture fixture(content);
    NameAnalysis a = AnalyseName(fixture.db(), "鑫"_gbk, "麟龘"_gbk);
    ASSERT_EQ(a.grids.total, 90);
    const GridReading& total = a.readings[kTotalGrid];
    EXPECT_EQ(total.luck, "");
    EXPECT_EQ(total.summary, "()");
    EXPECT_EQ(Utf8(total.detail), "<BR>基业:<BR>家庭:<BR>健康:<BR>含义:");
    EXPECT_EQ(total.hints, "");
    EXPECT_EQ(a.score, 80.0f);
    EXPECT_EQ(a.integer_score, 80);
    EXPECT_EQ(a.verdict, VerdictOf(85.0f));
}

// 天格 without a row, 人格 大吉, 地格, 总格, 外格 凶, no three-talents row:
// 30 + 12 + 12 + 6 = exactly 60, in the 60–70 band.
TEST(NameAnalysisTest, ScoreOfExactly60IsInThe60Band) {
    FixtureDatabase content;
    content.RemoveNumber(8).SetNumberLuck(19, "凶").SetNumberLuck(26, "凶").SetNumberLuck(13, "凶");
    content.RemoveTalents("金火水");
    LoadedFixture fixture(content);
    NameAnalysis a = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);
    EXPECT_EQ(a.score, 60.0f);
    EXPECT_EQ(a.integer_score, 60);
    EXPECT_EQ(a.verdict, VerdictOf(65.0f));
    EXPECT_NE(a.verdict, VerdictOf(55.0f));
}

TEST(NameAnalysisTest, VerdictBands) {
    struct Band {
        float score;
        float same_band;
    };
    const Band bands[] = {{100.0f, 90.0f},    {95.5f, 90.0f}, {89.75f, 80.0f}, {80.0f, 85.0f},
                          {79.99999f, 70.0f}, {70.0f, 75.0f}, {60.0f, 69.0f},  {59.75f, 0.0f}};
    for (const Band& b : bands)
        EXPECT_EQ(VerdictOf(b.score), VerdictOf(b.same_band)) << b.score;
    EXPECT_EQ(Utf8(VerdictOf(100.0f)).rfind("你的名字取得非常棒", 0), 0u);
    EXPECT_EQ(Utf8(VerdictOf(0.0f)).rfind("你的名字很不好！", 0), 0u);
    EXPECT_NE(VerdictOf(80.0f), VerdictOf(79.99999f));
}

TEST(NameAnalysisTest, ScoresOfTheDescribedLuckWords) {
    {
        LoadedFixture fixture;  // everything 大吉
        NameAnalysis a = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);
        EXPECT_EQ(a.score, 100.0f);
        EXPECT_EQ(a.verdict, VerdictOf(90.0f));
    }
    FixtureDatabase content;
    content.SetNumberLuck(14, "中");  // 人格
    LoadedFixture fixture(content);
    NameAnalysis a = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);
    EXPECT_EQ(a.score, 95.5f);
    EXPECT_EQ(a.integer_score, 95);
    EXPECT_EQ(a.verdict, VerdictOf(90.0f));
}

// 于 (simplified 3, Kangxi 8 in this fixture) as a one-character surname
// counts 3; inside a two-character surname its Kangxi count stands.
TEST(NameAnalysisTest, LoneSurnameYuCountsItsSimplifiedStrokes) {
    FixtureDatabase content;
    content.AddChar(FixtureChar::Of("于", 3, 8, "土"));
    LoadedFixture fixture(content);
    NameAnalysis lone = AnalyseName(fixture.db(), "于"_gbk, "明"_gbk);
    EXPECT_EQ(lone.characters[0].kangxi_strokes, 3);
    EXPECT_EQ(lone.grids.heaven, 4);
    EXPECT_EQ(lone.grids.person, 11);
    EXPECT_EQ(lone.grids.total, 11);
    NameAnalysis given = AnalyseName(fixture.db(), "李"_gbk, "于"_gbk);
    EXPECT_EQ(given.characters[2].kangxi_strokes, 8);
    NameAnalysis pair = AnalyseName(fixture.db(), "于阳"_gbk, "明"_gbk);
    EXPECT_EQ(pair.characters[0].kangxi_strokes, 8);
    EXPECT_EQ(pair.grids.heaven, 25);
}

// A character the table does not know keeps 0 and empty texts; nothing of
// the name analysed before survives.
TEST(NameAnalysisTest, UnknownCharacterShowsEmptyNotTheEarlierName) {
    FixtureDatabase content;
    content.AddChar(FixtureChar::Of("零", 0, 13, "水"));  // no simplified count: not recognised
    LoadedFixture fixture(content);
    NameAnalysis first = AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk);
    ASSERT_EQ(first.characters[2].kangxi_strokes, 7);
    NameAnalysis second = AnalyseName(fixture.db(), "李"_gbk, "零强"_gbk);
    EXPECT_EQ(Utf8(second.characters[2].simplified), "零");
    EXPECT_EQ(second.characters[2].kangxi_strokes, 0);
    EXPECT_EQ(second.characters[2].element, "");
    EXPECT_EQ(second.characters[2].pinyin, "");
    EXPECT_EQ(second.grids.person, 7);
    EXPECT_EQ(Utf8(second.grids.elements), "火木");
}

TEST(NameAnalysisTest, EmptyAndOverlongPartsNeverReadPastTheName) {
    LoadedFixture fixture;
    NameAnalysis empty = AnalyseName(fixture.db(), "", "");
    EXPECT_EQ(empty.surname_length, 0);
    EXPECT_EQ(empty.grids.heaven, 1);
    NameAnalysis longer = AnalyseName(fixture.db(), "李"_gbk, "志强明"_gbk);
    EXPECT_EQ(longer.given_length, 2);
    EXPECT_EQ(longer.grids.total, 26);
}

}  // namespace
}  // namespace qinghe
