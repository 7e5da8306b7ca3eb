#include "reports/name_rating.h"

#include <gtest/gtest.h>

#include "reports/typed_name_check.h"
#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

struct RefusalCase {
    std::string surname, given;  // GBK
    const char* message;         // UTF-8
};

TEST(NameRatingTest, TypedNamesAreRefusedWithAClearMessage) {
    const RefusalCase cases[] = {
        {"", "明"_gbk, "请输入姓氏"},
        {"李"_gbk, "", "请输入名字"},
        {"", "", "请输入姓氏"},
        {"li", "明"_gbk, "姓氏中的“l”不是汉字"},
        {"李"_gbk, "明2"_gbk, "名字中的“2”不是汉字"},
        {"李"_gbk, "Ａ"_gbk, "名字中的“Ａ”不是汉字"},
        {"李"_gbk, "，"_gbk, "名字中的“，”不是汉字"},
        {"李 "_gbk, "明"_gbk, "姓氏中不能有空格"},
        {"李"_gbk, "志 强"_gbk, "名字中不能有空格"},
        {"李"_gbk, "明"_gbk + "\xB0", "名字中有无效的文字编码"},  // a lone lead byte
        {"\xB0", "明"_gbk, "姓氏中有无效的文字编码"},
        {"李"_gbk, "明\t"_gbk, "名字中有控制字符"},
        {"李"_gbk, "志强明"_gbk, "名字最多两个汉字"},
        {"欧阳李"_gbk, "明"_gbk, "姓氏最多两个汉字"},
        {"李"_gbk, "堃"_gbk, "名字中的“堃”不在字库中"},
    };
    test::LoadedFixture fixture;
    for (const RefusalCase& c : cases)
        EXPECT_EQ(GbkToUtf8(CheckNameToRate(fixture.db(), c.surname, c.given)), c.message)
            << GbkToUtf8(c.surname) << "|" << GbkToUtf8(c.given);
    EXPECT_EQ(CheckNameToRate(fixture.db(), "欧阳"_gbk, "明华"_gbk), "");
    EXPECT_EQ(GbkToUtf8(PromptTitle()), "提示");
}

TEST(NameRatingTest, RefusedNameAddsNoRowAndWritesNoPage) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> rows;
    RatingResult result = RateTypedName(fixture.db(), "李"_gbk, "abc", rows, {dir / "data"});
    EXPECT_EQ(GbkToUtf8(result.refusal), "名字中的“a”不是汉字");
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "temp.html"));
}

TEST(NameRatingTest, RatingTheSameNameTwiceAddsOneRow) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> rows;
    RatingResult first = RateTypedName(fixture.db(), "李"_gbk, "志强"_gbk, rows, {dir / "data"});
    EXPECT_TRUE(first.refusal.empty());
    EXPECT_TRUE(first.row_added);
    EXPECT_EQ(first.score, 100);
    EXPECT_EQ(first.page, dir / "data" / "temp.html");
    RatingResult second = RateTypedName(fixture.db(), "李"_gbk, "志强"_gbk, rows, {dir / "data"});
    EXPECT_FALSE(second.row_added);
    RateTypedName(fixture.db(), "欧阳"_gbk, "明华"_gbk, rows, {dir / "data"});
    ASSERT_EQ(rows.size(), 2u);

    const NamingRecord& row = rows[0];
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.name, "李\r\n志强"_gbk);
    EXPECT_EQ(row.simplified_strokes, "26");
    EXPECT_EQ(row.kangxi_strokes, "26");
    EXPECT_EQ(GbkToUtf8(row.elements), "火火木");
    EXPECT_EQ(row.grids, "8,14,19,26,13");
    EXPECT_EQ(GbkToUtf8(row.talents), "金火水");
    EXPECT_EQ(row.score, "100");
    // A two-character surname follows the two-character grid rules.
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[1].grids, "32,25,22,54,29");
}

TEST(NameRatingTest, CharactersMissingFromTheTableAreRefused) {
    // Rated with 0 strokes, 李堃 would be listed with a made-up score.
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> rows;
    RatingResult result = RateTypedName(fixture.db(), "李"_gbk, "堃"_gbk, rows, {dir / "data"});
    EXPECT_EQ(GbkToUtf8(result.refusal), "名字中的“堃”不在字库中");
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "temp.html"));
}

}  // namespace
}  // namespace qinghe
