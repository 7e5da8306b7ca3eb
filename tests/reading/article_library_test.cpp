// The article collections read by category.
#include <gtest/gtest.h>

#include "reading/article_library.h"
#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureDatabase;
using test::LoadedFixture;

// ID, 分类ID, 分类标题, 标题, 内容.
void AddArticle(FixtureDatabase& content, const char* table, int id, const char* category,
                const char* title, const char* body) {
    content.AddRow(table, {std::int64_t{id}, std::string("c"), std::string(category),
                           std::string(title), std::string(body)});
}

FixtureDatabase ArticleFixture() {
    FixtureDatabase content;
    AddArticle(content, "QH_育儿百科", 3, "胎教", "第一篇", "<p>一</p>");
    AddArticle(content, "QH_育儿百科", 1, "胎教", "第二篇", "<p>二</p>");
    AddArticle(content, "QH_育儿百科", 2, "辅食添加", "第一篇", "<p>辅食</p>");
    AddArticle(content, "QH_育儿百科", 4, "胎教", "第三篇 \"引号\"", "<p>三</p>");
    AddArticle(content, "QH_算命风水", 1, "起名知识", "起名的讲究",
               "<h3>讲究</h3><ul><li>一</li></ul>");
    return content;
}

std::vector<std::string> Titles(const std::vector<ArticleEntry>& articles) {
    std::vector<std::string> titles;
    for (const ArticleEntry& article : articles)
        titles.push_back(GbkToUtf8(article.title));
    return titles;
}

TEST(ArticleLibraryTest, ACategoryListsItsArticlesInFileOrder) {
    LoadedFixture fixture(ArticleFixture());
    EXPECT_EQ(Titles(ListArticles(fixture.db(), "育儿百科"_gbk, "胎教"_gbk)),
              (std::vector<std::string>{"第一篇", "第二篇", "第三篇 \"引号\""}));
    EXPECT_EQ(Titles(ListArticles(fixture.db(), "算命风水"_gbk, "起名知识"_gbk)),
              (std::vector<std::string>{"起名的讲究"}));
    EXPECT_TRUE(ListArticles(fixture.db(), "育儿百科"_gbk, "起名知识"_gbk).empty());
    EXPECT_TRUE(ListArticles(fixture.db(), "育儿百科"_gbk, "胎教\""_gbk).empty());
}

TEST(ArticleLibraryTest, OnlyTheTwoArticleTablesAreRead) {
    LoadedFixture fixture(ArticleFixture());
    EXPECT_TRUE(ListArticles(fixture.db(), "CNWord"_gbk, "胎教"_gbk).empty());
    EXPECT_EQ(ReadArticle(fixture.db(), "CNWord; drop table QH_CNWord"_gbk, 1).body, "");
}

TEST(ArticleLibraryTest, ArticlesOfOneTitleEachShowTheirOwnBody) {
    LoadedFixture fixture(ArticleFixture());
    const auto prenatal = ListArticles(fixture.db(), "育儿百科"_gbk, "胎教"_gbk);
    const auto weaning = ListArticles(fixture.db(), "育儿百科"_gbk, "辅食添加"_gbk);
    EXPECT_EQ(GbkToUtf8(ReadArticle(fixture.db(), "育儿百科"_gbk, prenatal.at(0).row).body),
              "<p>一</p>");
    EXPECT_EQ(GbkToUtf8(ReadArticle(fixture.db(), "育儿百科"_gbk, weaning.at(0).row).body),
              "<p>辅食</p>");
    EXPECT_EQ(ReadArticle(fixture.db(), "育儿百科"_gbk, 999).title, "");
}

}  // namespace
}  // namespace qinghe
