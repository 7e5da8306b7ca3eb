#include "records/name_opening.h"

#include <gtest/gtest.h>

#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

NameCandidate Listed(const std::string& full_name) {
    NameCandidate row;
    row.number = 1;
    row.name = full_name;
    row.simplified_strokes = 26;
    row.kangxi_strokes = 26;
    row.elements = "火火木"_gbk;
    row.grids = "8,14,19,26,13";
    row.talents = "金火水"_gbk;
    row.score = 100;
    return row;
}

struct SplitCase {
    const char* cell;
    const char* surname_box;
    const char* surname;  // nullptr: nothing to open
    const char* given;
};

TEST(NameOpeningTest, ListedNamesSplitByTheSurnameBoxLength) {
    const SplitCase cases[] = {
        {"李志强", "李", "李", "志强"},
        {"欧阳明华", "欧阳", "欧阳", "明华"},
        {"欧阳明华", "李", "李", "阳明华"},  // surname changed after the run
        {"李志强", "欧阳", "欧阳", "强"},
        {"", "李", nullptr, nullptr},
        {"李志强", "", nullptr, nullptr},
        {"李明", "欧阳", nullptr, nullptr},  // nothing left for the given name
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " / " + c.surname_box);
        auto name = ListedNameToOpen(Utf8ToGbk(c.cell), Utf8ToGbk(c.surname_box));
        ASSERT_EQ(name.has_value(), c.surname != nullptr);
        if (!name) continue;
        EXPECT_EQ(GbkToUtf8(name->surname), c.surname);
        EXPECT_EQ(GbkToUtf8(name->given), c.given);
        EXPECT_EQ(GbkToUtf8(name->shown_name), c.cell);
    }
}

TEST(NameOpeningTest, OpeningTheSameListedNameTwiceRecordsItOnce) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> records;
    OpenedName first =
        OpenListedName(fixture.db(), Listed("李志强"_gbk), "李"_gbk, records, {dir / "data"});
    EXPECT_TRUE(first.refusal.empty());
    ASSERT_TRUE(first.report.has_value());
    EXPECT_TRUE(first.record_added);
    EXPECT_EQ(first.shown_name, "李志强"_gbk);
    EXPECT_EQ(first.report->analysis.grids.total, 26);
    EXPECT_EQ(first.report->characters.size(), 3u);
    OpenedName second =
        OpenListedName(fixture.db(), Listed("李志强"_gbk), "李"_gbk, records, {dir / "data"});
    EXPECT_FALSE(second.record_added);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].number, 1);
    EXPECT_EQ(records[0].name, "李\r\n志强"_gbk);
    EXPECT_EQ(records[0].grids, "8,14,19,26,13");
    EXPECT_EQ(records[0].score, "100");
}

TEST(NameOpeningTest, ChangedSurnameAnalysesAndRecordsTheNewSplit) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> records;
    OpenedName opened =
        OpenListedName(fixture.db(), Listed("欧阳明华"_gbk), "李"_gbk, records, {dir / "data"});
    ASSERT_TRUE(opened.report.has_value());
    EXPECT_EQ(opened.report->analysis.surname, "李"_gbk);
    EXPECT_EQ(opened.report->analysis.given, "阳明华"_gbk);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "李\r\n阳明华"_gbk);
}

TEST(NameOpeningTest, EmptyRowsDoNothingAndUnsplittableNamesSaySo) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::vector<NamingRecord> records;
    NameCandidate empty;
    OpenedName nothing = OpenListedName(fixture.db(), empty, "李"_gbk, records, {dir / "data"});
    EXPECT_TRUE(nothing.refusal.empty());
    EXPECT_FALSE(nothing.report.has_value());
    OpenedName no_surname =
        OpenListedName(fixture.db(), Listed("李志强"_gbk), "", records, {dir / "data"});
    EXPECT_EQ(GbkToUtf8(no_surname.refusal), "请输入姓氏");
    EXPECT_TRUE(records.empty());

    EXPECT_FALSE(OpenStoredName(fixture.db(), "", {dir / "data"}).report.has_value());
    OpenedName unsplit = OpenStoredName(fixture.db(), "李志强"_gbk, {dir / "data"});
    EXPECT_FALSE(unsplit.report.has_value());
    EXPECT_FALSE(unsplit.refusal.empty());
}

TEST(NameOpeningTest, StoredNamesOpenWithoutBeingRecorded) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    OpenedName opened = OpenStoredName(fixture.db(), "欧阳\r\n明"_gbk, {dir / "data"});
    ASSERT_TRUE(opened.report.has_value());
    EXPECT_FALSE(opened.record_added);
    EXPECT_EQ(opened.shown_name, "欧阳\r\n明"_gbk);
    EXPECT_EQ(opened.report->analysis.grids.outer, 16);
    EXPECT_EQ(opened.report->pages[5], dir / "data" / "temp5.html");
}

}  // namespace
}  // namespace qinghe
