// The two article collections of the name database (QH_育儿百科 and
// QH_算命风水), read by category. Texts are GBK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class DbObject;

// The table of a collection, named without its prefix "QH_": "育儿百科" or
// "算命风水" (GBK). Any other name is no table.
bool IsArticleTable(std::string_view table);

// One title of a category's list; `row` identifies the article itself, so
// two articles of one title each show their own body.
struct ArticleEntry {
    std::int64_t row = 0;
    std::string title;
};

struct Article {
    std::string title;
    std::string body;  // HTML-ready: paragraphs, headings, lists (ArticlePageHtml)
};

// The articles whose 分类标题 is `category`, in the order they were written
// into the table (the order of the team's files). Empty for a table that is
// not an article table.
std::vector<ArticleEntry> ListArticles(DbObject& db, std::string_view table,
                                       std::string_view category);
// The article of a listed row; empty texts when it is not found.
Article ReadArticle(DbObject& db, std::string_view table, std::int64_t row);

}  // namespace qinghe
