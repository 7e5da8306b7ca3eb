#include "reports/dictionary_pages.h"

#include <gtest/gtest.h>

#include "reports/article_page.h"
#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureChar;
using test::FixtureDatabase;
using test::LoadedFixture;

FixtureDatabase WithMeanings() {
    FixtureDatabase content;
    FixtureChar zhang = FixtureChar::Of("张", 7, 11, "火");
    zhang.pinyin_marked = "zhāng";
    zhang.radical = "弓";
    zhang.basic_meaning = "开弓。<BR>姓。";
    zhang.detailed_meaning = "读音：zhāng<BR>部首：弓";
    content.ClearChars().AddChar(zhang);
    content.AddRow("QH_百家姓",
                   {std::int64_t{1}, "欧阳", "源于越王之后。", "浙江<BR>湖南", "欧阳修"});
    return content;
}

TEST(DictionaryPagesTest, CharacterPageShowsTheRowAndKeepsItsMarkup) {
    LoadedFixture fixture(WithMeanings());
    const std::string page = GbkToUtf8(CharPageHtml(fixture.db(), "张"_gbk));
    EXPECT_NE(page.find("<title>张</title>"), std::string::npos);
    EXPECT_NE(page.find("zhāng"), std::string::npos);
    EXPECT_NE(page.find("简体笔划：</span>7"), std::string::npos);
    EXPECT_NE(page.find("繁体笔划：</span>11"), std::string::npos);
    EXPECT_NE(page.find("部首：</span>弓"), std::string::npos);
    EXPECT_NE(page.find("开弓。<BR>姓。"), std::string::npos);
    EXPECT_NE(page.find("读音：zhāng<BR>部首：弓"), std::string::npos);
}

TEST(DictionaryPagesTest, QueryAnswersWithPageAndCaption) {
    LoadedFixture fixture(WithMeanings());
    test::TempDir dir;
    DictionaryPage answer = QueryCharacter(fixture.db(), "张"_gbk, {dir / "data"});
    EXPECT_EQ(answer.refusal, "");
    ASSERT_TRUE(answer.page.has_value());
    EXPECT_EQ(*answer.page, dir / "data" / "temp.html");
    EXPECT_EQ(GbkToUtf8(answer.caption), " 汉字[ 张 ]的详细解释");
}

TEST(DictionaryPagesTest, EmptyQueryIsRefusedAndTwoCharactersGiveAnEmptyPage) {
    LoadedFixture fixture(WithMeanings());
    test::TempDir dir;
    DictionaryPage empty = QueryCharacter(fixture.db(), "", {dir / "data"});
    EXPECT_EQ(GbkToUtf8(empty.refusal), "请输入文字");
    EXPECT_FALSE(empty.page.has_value());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "temp.html"));

    const std::string page = GbkToUtf8(CharPageHtml(fixture.db(), "张李"_gbk));
    EXPECT_NE(page.find("<title>张李</title>"), std::string::npos);
    EXPECT_EQ(page.find("zhāng"), std::string::npos);
    // A typed "<" shows as text.
    EXPECT_NE(GbkToUtf8(CharPageHtml(fixture.db(), "<b>")).find("&lt;b&gt;"), std::string::npos);
}

TEST(DictionaryPagesTest, SurnamePageLooksUpTheWholeSurname) {
    LoadedFixture fixture(WithMeanings());
    const std::string page = GbkToUtf8(SurnamePageHtml(fixture.db(), "欧阳"_gbk));
    EXPECT_NE(page.find("<title>百家姓_欧阳</title>"), std::string::npos);
    EXPECT_NE(page.find("源于越王之后。"), std::string::npos);
    EXPECT_NE(page.find("浙江<BR>湖南"), std::string::npos);
    EXPECT_NE(page.find("欧阳修"), std::string::npos);
    const std::string missing = GbkToUtf8(SurnamePageHtml(fixture.db(), "欧"_gbk));
    EXPECT_EQ(missing.find("欧阳修"), std::string::npos);
    EXPECT_NE(missing.find("<b>欧</b>"), std::string::npos);
}

TEST(DictionaryPagesTest, ArticleTitleGoesInFirst) {
    const std::string page = GbkToUtf8(ArticlePageHtml("说{文章内容}"_gbk, "<p>正文</p>"_gbk));
    EXPECT_NE(page.find("<title>说<p>正文</p></title>"), std::string::npos);
    EXPECT_NE(page.find("<h1 align=\"center\">说<p>正文</p></h1>\n<p>正文</p>"), std::string::npos);
    EXPECT_NE(page.find("content=\"zh-cn\""), std::string::npos);
}

}  // namespace
}  // namespace qinghe
