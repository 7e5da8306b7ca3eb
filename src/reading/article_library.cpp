#include "reading/article_library.h"

#include "db/db_object.h"
#include "text/gbk_literal.h"

namespace qinghe {

bool IsArticleTable(std::string_view table) {
    static const std::string kChildCare = "育儿百科"_gbk;
    static const std::string kFortune = "算命风水"_gbk;
    return table == kChildCare || table == kFortune;
}

std::vector<ArticleEntry> ListArticles(DbObject& db, std::string_view table,
                                       std::string_view category) {
    std::vector<ArticleEntry> articles;
    if (!IsArticleTable(table)) return articles;
    // The table's name is one of two known ones; only values are bound.
    const std::string query = "select rowid, 标题 from QH_"_gbk + std::string(table) +
                              " where 分类标题=? order by rowid"_gbk;
    for (RecordSet rows = db.Query(query, {std::string(category)}); rows.HasRow(); rows.MoveNext())
        articles.push_back({rows.GetInt(0), rows.GetText(1)});
    return articles;
}

Article ReadArticle(DbObject& db, std::string_view table, std::int64_t row) {
    if (!IsArticleTable(table)) return {};
    const std::string query =
        "select 标题, 内容 from QH_"_gbk + std::string(table) + " where rowid=?"_gbk;
    RecordSet found = db.Query(query, {row});
    return {found.GetText(0), found.GetText(1)};
}

}  // namespace qinghe
