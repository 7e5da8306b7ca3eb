// The scoring tab: rating a name the user typed and listing it once in
// "超级列表框_评分列表". The list's rows have the naming records' shape
// (the name in its stored form, surname + "\r\n" + given name).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "db/db_object.h"
#include "records/naming_record.h"
#include "reports/name_analysis.h"
#include "reports/page_files.h"

namespace qinghe {

struct RatingResult {
    // GBK message for a box titled PromptTitle() ("提示") when the name was
    // refused; empty when it was rated.
    std::string refusal;
    int score = 0;               // the integer score
    bool row_added = false;      // false when the list already held the name
    std::filesystem::path page;  // the name page written (temp.html), empty if none was
};

// Checks the typed surname and given name (CheckNameToRate), analyses the name,
// rewrites the name page, and appends its row to `rows` numbered
// rows.size() + 1 unless a row already holds the same stored name.
RatingResult RateTypedName(DbObject& db, std::string_view surname, std::string_view given,
                           std::vector<NamingRecord>& rows,
                           const OutputFolders& folders = OutputDirectories());

// The list row of an analysed name (number left 0): stored name, 简体笔划,
// 繁体笔划 (总格), 五行, 五格, 三才, integer score.
NamingRecord RatedRowOf(const NameAnalysis& analysis);

}  // namespace qinghe
