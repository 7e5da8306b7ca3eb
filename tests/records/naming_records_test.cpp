#include "records/naming_records.h"

#include <gtest/gtest.h>

#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

NamingRecord Record(int number, const std::string& name, const std::string& score) {
    NamingRecord r;
    r.number = number;
    r.name = name;
    r.simplified_strokes = "26";
    r.kangxi_strokes = "26";
    r.elements = "火火木"_gbk;
    r.grids = "8,14,19,26,13";
    r.talents = "金火水"_gbk;
    r.score = score;
    return r;
}

TEST(NamingRecordsTest, RoundTripKeepsEveryColumnAndTheLineBreak) {
    std::vector<NamingRecord> rows = {Record(1, "李\r\n志强"_gbk, "100"),
                                      Record(2, "欧阳\r\n明"_gbk, "85")};
    rows[1].talents = "亅皘"_gbk;  // second bytes equal to "|"
    const std::string value = SaveNamingRecords(rows);
    EXPECT_EQ(GbkToUtf8(value),
              "李 志强;26;26;火火木;8,14,19,26,13;金火水;100|"
              "欧阳 明;26;26;火火木;8,14,19,26,13;亅皘;85|");
    EXPECT_EQ(LoadNamingRecords(value), rows);
    EXPECT_EQ(SaveNamingRecords({}), "");
    EXPECT_TRUE(LoadNamingRecords("").empty());
}

TEST(NamingRecordsTest, LastRecordWithoutTrailingBarStillLoads) {
    std::vector<NamingRecord> rows = LoadNamingRecords("李 志强;26;26|王 明;4;4;土"_gbk);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[1].name, "王\r\n明"_gbk);
    EXPECT_EQ(rows[1].kangxi_strokes, "4");
    EXPECT_EQ(GbkToUtf8(rows[1].elements), "土");
    EXPECT_EQ(rows[1].grids, "");  // missing fields are empty
    EXPECT_EQ(rows[0].elements, "");
}

TEST(NamingRecordsTest, NonsenseLoadsWhatCanBeReadAndNothingMore) {
    EXPECT_TRUE(LoadNamingRecords("nonsense without separators").empty());
    EXPECT_TRUE(LoadNamingRecords("李志强"_gbk).empty());  // no space: no surname
    EXPECT_TRUE(LoadNamingRecords(std::string(100000, '|')).empty());
    EXPECT_TRUE(LoadNamingRecords(std::string(100000, ';')).empty());

    std::string binary = "李 明;1;2\x01;x|"_gbk;
    binary += std::string("\xFF\xFE\x00 \x01|", 6);
    binary += "王 强;3;3;;;;9;extra;fields|"_gbk;
    binary += std::string(200, 'A') + " B;1|";
    std::vector<NamingRecord> rows = LoadNamingRecords(binary);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "李\r\n明"_gbk);
    EXPECT_EQ(rows[0].simplified_strokes, "1");
    EXPECT_EQ(rows[0].kangxi_strokes, "");  // held a control byte
    EXPECT_EQ(rows[0].elements, "x");
    EXPECT_EQ(rows[1].name, "王\r\n强"_gbk);
    EXPECT_EQ(rows[1].score, "9");
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[2].number, 3);

    // A lead byte before "|" takes it as its second byte (0x81 0x7C is 亅):
    // no separator there.
    std::vector<NamingRecord> joined = LoadNamingRecords(std::string("\x81") + "|王 强;1"_gbk);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].name, "亅王\r\n强"_gbk);

    std::string random;
    for (int i = 0; i < 20000; ++i)
        random += static_cast<char>((i * 7919 + 13) % 256);
    for (const NamingRecord& row : LoadNamingRecords(random))
        EXPECT_TRUE(SplitStoredName(row.name).has_value());
}

TEST(NamingRecordsTest, AddingKeepsEachNameOnce) {
    std::vector<NamingRecord> rows;
    EXPECT_TRUE(AddNamingRecord(rows, Record(0, "李\r\n志强"_gbk, "100")));
    EXPECT_FALSE(AddNamingRecord(rows, Record(0, "李\r\n志强"_gbk, "90")));
    EXPECT_TRUE(AddNamingRecord(rows, Record(0, "李志\r\n强"_gbk, "90")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].score, "100");
    EXPECT_EQ(rows[1].number, 2);
}

TEST(NamingRecordsTest, DeletingTheMiddleOfThreeRenumbers) {
    std::vector<NamingRecord> rows = {Record(1, "李\r\n明"_gbk, "1"),
                                      Record(2, "王\r\n明"_gbk, "2"),
                                      Record(3, "张\r\n明"_gbk, "3")};
    EXPECT_TRUE(DeleteNamingRecord(rows, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, 1);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[1].name, "张\r\n明"_gbk);
    EXPECT_FALSE(DeleteNamingRecord(rows, 2));  // no such row
    rows[0].name.clear();
    EXPECT_FALSE(DeleteNamingRecord(rows, 0));  // an empty row is not deleted
    EXPECT_EQ(rows.size(), 2u);
}

TEST(NamingRecordsTest, StoredNamesSplitAtTheFirstLineBreak) {
    auto parts = SplitStoredName("欧阳\r\n明华"_gbk);
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->surname, "欧阳"_gbk);
    EXPECT_EQ(parts->given, "明华"_gbk);
    EXPECT_FALSE(SplitStoredName("欧阳明华"_gbk).has_value());
    EXPECT_EQ(StoredName("李"_gbk, "明"_gbk), "李\r\n明"_gbk);
}

}  // namespace
}  // namespace qinghe
