// The character page and the surname page: one row of the character table or
// of the surname table filled into its template. An opened name writes one
// character page per character (temp1.html … temp4.html) and its surname's
// page (temp5.html); the dictionary query writes its character page to
// temp.html.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "db/db_object.h"
#include "reports/page_files.h"

namespace qinghe {

// The page of `text` looked up whole in QH_CNWord (several characters match
// no row). A text without a row gives a page headed by it with empty fields.
// The text is HTML-escaped; the table's texts go in unchanged.
std::string CharPageHtml(DbObject& db, std::string_view text);
// The `n`th character of a name (1 … 4) written as temp<n>.html.
std::optional<std::filesystem::path> WriteCharPage(
    DbObject& db, std::string_view character, int n,
    const OutputFolders& folders = OutputDirectories());

// The page of a surname looked up whole in QH_百家姓 (a two-character surname
// as one entry). A surname without a row gives a page with empty fields.
std::string SurnamePageHtml(DbObject& db, std::string_view surname);
// Written as temp5.html.
std::optional<std::filesystem::path> WriteSurnamePage(
    DbObject& db, std::string_view surname, const OutputFolders& folders = OutputDirectories());

// What the dictionary window shows for a query: the refusal of an empty box,
// or the page written and the page window's caption.
struct DictionaryPage {
    std::string refusal;  // GBK message ("请输入文字"), empty when answered
    std::optional<std::filesystem::path> page;  // temp.html, nothing when it could not be written
    std::string caption;                        // " 汉字[ 字 ]的详细解释" (GBK)
};
// The dictionary query of the whole box text, written to temp.html. The
// window filters typed spaces itself; the text is used as it stands.
DictionaryPage QueryCharacter(DbObject& db, std::string_view box_text,
                              const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
