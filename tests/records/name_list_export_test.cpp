#include "records/name_list_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

NameCandidate Row(int number, const char* name) {
    return {number,          Utf8ToGbk(name), 26,  26, "火火木"_gbk,
            "8,14,19,26,13", "金火水"_gbk,    100, {}, {}};
}

const char* const kHeader =
    "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";

TEST(NameListExportTest, ThreeRowsGiveFourLines) {
    test::TempDir dir;
    const std::vector<NameCandidate> rows = {Row(1, "李志强"), Row(2, "李明"), Row(3, "李华")};
    ExportResult result = ExportNameList(rows, ExportTarget::kHighScore, {dir / "data"});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result.file, dir / "data" / "NameList.txt");
    const std::string text = GbkToUtf8(ReadAll(*result.file));
    EXPECT_EQ(text, std::string(kHeader) +
                        "1    李志强    26    26    火火木    8,14,19,26,13    金火水    100\r\n"
                        "2    李明    26    26    火火木    8,14,19,26,13    金火水    100\r\n"
                        "3    李华    26    26    火火木    8,14,19,26,13    金火水    100\r\n");
}

TEST(NameListExportTest, ARowStillBeingFilledIsTheLastWritten) {
    const std::vector<NameCandidate> rows = {Row(1, "李志强"), NameCandidate{}, Row(3, "李华")};
    EXPECT_EQ(GbkToUtf8(NameListText(rows)),
              std::string(kHeader) +
                  "1    李志强    26    26    火火木    8,14,19,26,13    金火水    100\r\n" +
                  "                            \r\n");
    // Through a window's cell reader: the number is empty, other cells already set.
    auto cell = [](int row, int column) -> std::string {
        if (row == 0 && column == 0) return "";
        return column == 1 ? "王明"_gbk : std::string("x");
    };
    EXPECT_EQ(GbkToUtf8(NameListText(2, cell)),
              std::string(kHeader) + "    王明    x    x    x    x    x    x\r\n");
    EXPECT_EQ(GbkToUtf8(NameListText({})), kHeader);
}

TEST(NameListExportTest, ExportingAgainReplacesTheFile) {
    test::TempDir dir;
    ExportNameList(std::vector<NameCandidate>{Row(1, "李志强"), Row(2, "李明")},
                   ExportTarget::kSuperLucky, {dir / "data"});
    ExportResult again = ExportNameList(std::vector<NameCandidate>{Row(1, "王明")},
                                        ExportTarget::kSuperLucky, {dir / "data"});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.file->filename(), "100NameList.txt");
    EXPECT_EQ(GbkToUtf8(ReadAll(*again.file)).find("李"), std::string::npos);
}

TEST(NameListExportTest, ClassicTextIsWrittenUnchanged) {
    test::TempDir dir;
    const std::string text = "王明\r\n王华 王强\r\n"_gbk;
    ExportResult result = ExportClassicNames(text, {dir / "data"});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.file->filename(), "ClassNameList.txt");
    EXPECT_EQ(ReadAll(*result.file), text);
}

TEST(NameListExportTest, AFailedWriteIsReported) {
    test::TempDir dir;
    std::ofstream(dir / "blocked") << "x";
    ExportResult result =
        ExportClassicNames("王明"_gbk, {dir / "blocked" / "data", dir / "blocked" / "user"});
    EXPECT_FALSE(result.ok());
    const std::string message = GbkToUtf8(result.failure);
    EXPECT_EQ(message.rfind("导出失败", 0), 0u);
    EXPECT_NE(message.find("blocked/user/ClassNameList.txt"), std::string::npos);
}

}  // namespace
}  // namespace qinghe
