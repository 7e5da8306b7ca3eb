// The grades, pairs and classical sources as the run looks them up.
#include <gtest/gtest.h>

#include "quality/name_order_tables.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

std::shared_ptr<const NameOrderTables> SmallTables() {
    NameOrderTables::Rows rows;
    for (const auto& [hanzi, grade, sex] : {std::tuple{"鹿", "A", "中"},
                                            {"鸣", "A", "男"},
                                            {"思", "A", "中"},
                                            {"齐", "A", "中"},
                                            {"婷", "A", "女"},
                                            {"电", "B", "中"},
                                            {"贱", "C", "中"},
                                            {"明", "A", "中"},
                                            {"月", "A", "女"}})
        rows.characters.push_back({Utf8ToGbk(hanzi), grade, Utf8ToGbk(sex)});
    // Not in order: the database keeps them sorted, the look-up must not
    // depend on it.
    rows.pairs = {{8, 9, 3, 3}, {1, 2, 3, 1}, {3, 4, 3, 2}, {2, 1, 1, 0}, {1, 9, 0, 99}};
    rows.passages = {{1, Utf8ToGbk("诗经"), Utf8ToGbk("诗经·小雅·鹿鸣"), ""},
                     {2, Utf8ToGbk("四书"), Utf8ToGbk("论语·里仁"), ""},
                     {3, Utf8ToGbk("唐诗"), Utf8ToGbk("静夜思"), Utf8ToGbk("李白")}};
    rows.lines = {{1, 1, Utf8ToGbk("呦呦鹿鸣，食野之苹。")},
                  {2, 2, Utf8ToGbk("见贤思齐焉，见不贤而内自省也。")},
                  {3, 3, Utf8ToGbk("举头望明月，低头思故乡。")}};
    return NameOrderTables::FromRows(rows);
}

TEST(NameOrderTablesTest, GradesAndSexFeelByCharacter) {
    auto tables = SmallTables();
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("婷")), (CharacterGrade{Grade::kA, SexFeel::kFemale}));
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("鸣")), (CharacterGrade{Grade::kA, SexFeel::kMale}));
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("电")), (CharacterGrade{Grade::kB, SexFeel::kNeutral}));
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("贱")).grade, Grade::kC);
    // A character without a row counts as B and 中; so does no character.
    EXPECT_EQ(tables->PlaceOf(Utf8ToGbk("霞")), -1);
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("霞")), CharacterGrade{});
    EXPECT_EQ(tables->GradeOf(""), CharacterGrade{});
    EXPECT_EQ(tables->GradeOf("a"), CharacterGrade{});
}

TEST(NameOrderTablesTest, PairsAreOrderedAndNamePlaces) {
    auto tables = SmallTables();
    EXPECT_EQ(tables->pair_count(), 5u);
    auto pair = tables->PairOf(Utf8ToGbk("鹿"), Utf8ToGbk("鸣"));
    EXPECT_EQ(pair.value, 3);
    EXPECT_EQ(pair.source, 1u);
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("鸣"), Utf8ToGbk("鹿")).value, 1);
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("鸣"), Utf8ToGbk("鹿")).source, 0u);
    // A pair that appears nowhere, and characters without a row.
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("婷"), Utf8ToGbk("电")).value, 0);
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("婷"), Utf8ToGbk("电")).source, 0u);
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("霞"), Utf8ToGbk("鸣")).value, 0);
}

TEST(NameOrderTablesTest, SourcesAsTheListShowsThem) {
    auto tables = SmallTables();
    EXPECT_EQ(
        GbkToUtf8(tables->SourceTextOf(tables->PairOf(Utf8ToGbk("鹿"), Utf8ToGbk("鸣")).source)),
        "出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。");
    EXPECT_EQ(
        GbkToUtf8(tables->SourceTextOf(tables->PairOf(Utf8ToGbk("思"), Utf8ToGbk("齐")).source)),
        "出自《论语·里仁》：见贤思齐焉，见不贤而内自省也。");
    EXPECT_EQ(
        GbkToUtf8(tables->SourceTextOf(tables->PairOf(Utf8ToGbk("明"), Utf8ToGbk("月")).source)),
        "出自唐·李白《静夜思》：举头望明月，低头思故乡。");
    // No source, and an id without a line.
    EXPECT_EQ(tables->SourceTextOf(0), "");
    EXPECT_EQ(tables->SourceTextOf(99), "");
    EXPECT_FALSE(tables->Source(99).has_value());
}

TEST(NameOrderTablesTest, APoemOfTheSongNamesItsDynasty) {
    ClassicalSource ci{Utf8ToGbk("宋词"), Utf8ToGbk("水调歌头"), Utf8ToGbk("苏轼"),
                       Utf8ToGbk("但愿人长久，千里共婵娟。")};
    EXPECT_EQ(GbkToUtf8(SourceText(ci)), "出自宋·苏轼《水调歌头》：但愿人长久，千里共婵娟。");
    ci.line.clear();
    EXPECT_EQ(SourceText(ci), "");
}

TEST(NameOrderTablesTest, ADatabaseWithoutTheTablesKnowsNothing) {
    DbObject db;
    ASSERT_TRUE(db.Open(""));
    auto tables = NameOrderTables::Load(db);
    EXPECT_EQ(tables->character_count(), 0u);
    EXPECT_EQ(tables->pair_count(), 0u);
    EXPECT_EQ(tables->GradeOf(Utf8ToGbk("婷")), CharacterGrade{});
    EXPECT_EQ(tables->PairOf(Utf8ToGbk("鹿"), Utf8ToGbk("鸣")).value, 0);
}

}  // namespace
}  // namespace qinghe
