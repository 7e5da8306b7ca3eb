#include "reports/name_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "report_fixture.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureDatabase;
using test::LoadedFixture;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Placeholders are Chinese words in braces, possibly with a digit.
bool HasPlaceholderLeft(const std::string& utf8) {
    static const std::regex kPlaceholder("\\{[^\\x00-\\x7F]+[12]?[^\\x00-\\x7F]*\\}");
    return std::regex_search(utf8, kPlaceholder);
}

TEST(NamePageTest, EveryPlaceholderIsFilledAndDatabaseMarkupStaysMarkup) {
    FixtureDatabase content;
    test::SetFullNumberRow(content, 14, "中");  // 人格 of 李志强
    test::SetFullTalentsRow(content, "金火水", "吉");
    LoadedFixture fixture(content);
    const std::string page =
        GbkToUtf8(NamePageHtml(AnalyseName(fixture.db(), "李"_gbk, "志强"_gbk)));
    EXPECT_FALSE(HasPlaceholderLeft(page));
    EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(page.find("<title>名字评分</title>"), std::string::npos);
    // The texts' <BR> go in as markup, not as "&lt;BR&gt;".
    EXPECT_NE(page.find("14解释二<BR>基业:14基业"), std::string::npos);
    EXPECT_NE(page.find("14甲<BR>14乙"), std::string::npos);
    EXPECT_EQ(page.find("&lt;BR"), std::string::npos);
    EXPECT_NE(page.find("人格14的解析："), std::string::npos);
    EXPECT_NE(page.find("14解释一(14解释三)（<span class=\"fontcolor3\">中</span>）"),
              std::string::npos);
    EXPECT_NE(page.find("您的姓名三才配置为：<span class=\"fontcolor1\">金火水</span>"),
              std::string::npos);
    EXPECT_NE(page.find("金火水基础运"), std::string::npos);
    EXPECT_NE(page.find("人格-&gt; 14(火)"), std::string::npos);
    EXPECT_NE(page.find("外格-&gt; 13(火)"), std::string::npos);
    EXPECT_NE(page.find("<b class=\"score\">95</b>"), std::string::npos);  // 人格 中: 95.5
}

// The second surname place of a one-character surname is empty, not "0".
TEST(NamePageTest, AbsentPlacesAreEmptyNotZero) {
    LoadedFixture fixture;
    const std::string page = GbkToUtf8(NamePageHtml(AnalyseName(fixture.db(), "李"_gbk, "明"_gbk)));
    EXPECT_EQ(page.find(">0</td>"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"fontcolor1\"></span></td>"), std::string::npos);
    EXPECT_NE(page.find(">7</td>"), std::string::npos);  // 李's counts are there
    EXPECT_FALSE(HasPlaceholderLeft(page));
}

// What the user typed cannot change the page.
TEST(NamePageTest, TypedTextIsEscaped) {
    LoadedFixture fixture;
    const std::string page = GbkToUtf8(NamePageHtml(AnalyseName(fixture.db(), "&", "<s")));
    EXPECT_NE(page.find("&amp;"), std::string::npos);
    EXPECT_NE(page.find("&lt;"), std::string::npos);
    EXPECT_EQ(page.find("<s<"), std::string::npos);
    EXPECT_EQ(page.find("<span class=\"fontcolor1\"><</span>"), std::string::npos);
}

// A two-character given name with a classical source shows it under its
// title; a name without one shows no source row.
TEST(NamePageTest, TheClassicalSourceStandsUnderTheName) {
    FixtureDatabase content;
    content.AddChar(test::FixtureChar::Of("鹿", 11, 11, "火"))
        .AddChar(test::FixtureChar::Of("鸣", 14, 14, "水"))
        .AddRow("QH_取名用字", {std::int64_t{1}, std::string("鹿"), std::string("A"),
                                std::string("中"), std::string()})
        .AddRow("QH_取名用字", {std::int64_t{2}, std::string("鸣"), std::string("A"),
                                std::string("男"), std::string()})
        .AddRow("QH_字对", {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{1}})
        .AddRow("QH_字对", {std::int64_t{2}, std::int64_t{1}, std::int64_t{1}, std::int64_t{0}})
        .AddRow("QH_出处", {std::int64_t{1}, std::int64_t{1}, std::string("呦呦鹿鸣，食野之苹。")})
        .AddRow("QH_出处篇", {std::int64_t{1}, std::string("诗经"), std::string("诗经·小雅·鹿鸣"),
                              std::string()});
    LoadedFixture fixture(content);
    const NameAnalysis analysis = AnalyseName(fixture.db(), "李"_gbk, "鹿鸣"_gbk);
    EXPECT_EQ(GbkToUtf8(analysis.source), "出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。");
    const std::string page = GbkToUtf8(NamePageHtml(analysis));
    EXPECT_NE(page.find(">出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。</td></tr>"),
              std::string::npos);
    EXPECT_FALSE(HasPlaceholderLeft(page));
    // The pair the other way round has a value but no source; one character
    // has no pair at all.
    for (const char* given : {"鸣鹿", "鸣"}) {
        const NameAnalysis other = AnalyseName(fixture.db(), "李"_gbk, Utf8ToGbk(given));
        EXPECT_EQ(other.source, "") << given;
        const std::string other_page = GbkToUtf8(NamePageHtml(other));
        EXPECT_EQ(other_page.find("出自"), std::string::npos) << given;
        EXPECT_FALSE(HasPlaceholderLeft(other_page)) << given;
    }
}

// The file holds GBK, so characters outside GB2312 (堃) survive.
TEST(NamePageTest, WritesGbkBytesToTempHtml) {
    FixtureDatabase content;
    content.AddChar(test::FixtureChar::Of("堃", 11, 11, "土"));
    LoadedFixture fixture(content);
    test::TempDir dir;
    auto path = WriteNamePage(AnalyseName(fixture.db(), "李"_gbk, "堃"_gbk), {dir / "data"});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, dir / "data" / "temp.html");
    const std::string bytes = ReadAll(*path);
    EXPECT_NE(bytes.find("\x88\xD2"), std::string::npos);  // 堃 in GBK
    EXPECT_NE(bytes.find("名字评分"_gbk), std::string::npos);
    EXPECT_EQ(GbkToUtf8(bytes).find("\xEF\xBF\xBD"), std::string::npos);  // no U+FFFD
}

}  // namespace
}  // namespace qinghe
