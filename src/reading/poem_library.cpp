#include "reading/poem_library.h"

#include "db/db_object.h"
#include "text/gbk_literal.h"

namespace qinghe {

std::vector<std::string> ListPoets(DbObject& db) {
    static const std::string kQuery = "select Poet from QH_Poet order by OrderId, rowid"_gbk;
    std::vector<std::string> poets;
    for (RecordSet rows = db.Query(kQuery); rows.HasRow(); rows.MoveNext())
        poets.push_back(rows.GetText(0));
    return poets;
}

std::vector<PoemEntry> ListPoems(DbObject& db, std::string_view poet) {
    static const std::string kQuery =
        "select rowid, 标题 from QH_全唐诗 where 作者=? order by rowid"_gbk;
    std::vector<PoemEntry> poems;
    for (RecordSet rows = db.Query(kQuery, {std::string(poet)}); rows.HasRow(); rows.MoveNext())
        poems.push_back({rows.GetInt(0), rows.GetText(1)});
    return poems;
}

Poem ReadPoem(DbObject& db, std::int64_t row) {
    static const std::string kQuery =
        "select 标题, 作者, 内容, 首字母 from QH_全唐诗 where rowid=?"_gbk;
    RecordSet found = db.Query(kQuery, {row});
    return {found.GetText(0), found.GetText(1), found.GetText(2), found.GetText(3)};
}

}  // namespace qinghe
