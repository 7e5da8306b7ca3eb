#include "reports/name_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

std::string ReadUtf8(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return GbkToUtf8(bytes.str());
}

TEST(NameReportTest, WritesTheNamePageOneCharacterPageEachAndTheSurnamePage) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    NameReport report = WriteNameReport(fixture.db(), "李"_gbk, "志强"_gbk, {dir / "data"});
    EXPECT_EQ(report.analysis.integer_score, 100);
    ASSERT_EQ(report.characters.size(), 3u);
    EXPECT_EQ(GbkToUtf8(report.characters[2]), "强");
    EXPECT_EQ(report.pages[0], dir / "data" / "temp.html");
    EXPECT_EQ(report.pages[1], dir / "data" / "temp1.html");
    EXPECT_EQ(report.pages[3], dir / "data" / "temp3.html");
    EXPECT_TRUE(report.pages[4].empty());  // a three-character name has no fourth page
    EXPECT_EQ(report.pages[5], dir / "data" / "temp5.html");
    EXPECT_NE(ReadUtf8(report.pages[0]).find("姓名五格评分"), std::string::npos);
    EXPECT_NE(ReadUtf8(report.pages[2]).find("<title>志</title>"), std::string::npos);
    EXPECT_NE(ReadUtf8(report.pages[5]).find("<title>百家姓_李</title>"), std::string::npos);
}

TEST(NameReportTest, AnUnwritableFolderLeavesThePagesEmptyInsteadOfFailing) {
    test::LoadedFixture fixture;
    test::TempDir dir;
    std::ofstream(dir / "blocked") << "x";
    NameReport report = WriteNameReport(fixture.db(), "李"_gbk, "明"_gbk, {dir / "blocked" / "d"});
    EXPECT_EQ(report.analysis.grids.heaven, 8);
    for (const std::filesystem::path& page : report.pages)
        EXPECT_TRUE(page.empty());
}

}  // namespace
}  // namespace qinghe
