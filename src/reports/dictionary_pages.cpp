#include "reports/dictionary_pages.h"

#include "reports/page_template.h"
#include "reports/page_templates.h"
#include "text/gbk_literal.h"

namespace qinghe {

std::string CharPageHtml(DbObject& db, std::string_view text) {
    static const std::string kQuery =
        "select 拼音2, 简体笔画数, 部首, 繁体笔画数, 基本解释, 详细解释 "
        "from QH_CNWord where 汉字=?"_gbk;
    RecordSet row = db.Query(kQuery, {std::string(text)});
    PageTemplate page(CharPageTemplate());
    page.SetTyped("{汉字}", text)
        .Set("{拼音}", row.GetText(0))
        .Set("{简体笔划}", row.GetText(1))
        .Set("{部首}", row.GetText(2))
        .Set("{繁体笔划}", row.GetText(3))
        .Set("{基本解释}", row.GetText(4))
        .Set("{详细解释}", row.GetText(5));
    row.Release();
    return page.GbkBytes();
}

std::optional<std::filesystem::path> WriteCharPage(DbObject& db, std::string_view character, int n,
                                                   const OutputFolders& folders) {
    return WritePageFile(PageFileName(n), CharPageHtml(db, character), folders);
}

std::string SurnamePageHtml(DbObject& db, std::string_view surname) {
    static const std::string kQuery =
        "select 姓氏起源, 聚集地, 历史名人 from QH_百家姓 where 姓=?"_gbk;
    RecordSet row = db.Query(kQuery, {std::string(surname)});
    PageTemplate page(SurnamePageTemplate());
    page.SetTyped("{姓氏}", surname)
        .Set("{姓氏起源}", row.GetText(0))
        .Set("{聚集地}", row.GetText(1))
        .Set("{历史名人}", row.GetText(2));
    row.Release();
    return page.GbkBytes();
}

std::optional<std::filesystem::path> WriteSurnamePage(DbObject& db, std::string_view surname,
                                                      const OutputFolders& folders) {
    return WritePageFile(PageFileName(5), SurnamePageHtml(db, surname), folders);
}

DictionaryPage QueryCharacter(DbObject& db, std::string_view box_text,
                              const OutputFolders& folders) {
    DictionaryPage result;
    if (box_text.empty()) {
        result.refusal = "请输入文字"_gbk;
        return result;
    }
    result.page = WritePageFile(PageFileName(0), CharPageHtml(db, box_text), folders);
    result.caption = " 汉字[ "_gbk + std::string(box_text) + " ]的详细解释"_gbk;
    return result;
}

}  // namespace qinghe
