#include "reports/name_rating.h"

#include "numerology/name_score.h"
#include "records/naming_records.h"
#include "reports/name_page.h"
#include "reports/typed_name_check.h"

namespace qinghe {

NamingRecord RatedRowOf(const NameAnalysis& a) {
    NamingRecord row;
    row.name = StoredName(a.surname, a.given);
    row.simplified_strokes = std::to_string(a.grids.simplified_total);
    row.kangxi_strokes = std::to_string(a.grids.total);
    row.elements = a.grids.elements;
    row.grids = GridsText(a.grids);
    row.talents = a.talents.key;
    row.score = std::to_string(a.integer_score);
    return row;
}

RatingResult RateTypedName(DbObject& db, std::string_view surname, std::string_view given,
                           std::vector<NamingRecord>& rows, const OutputFolders& folders) {
    RatingResult result;
    result.refusal = CheckNameToRate(db, surname, given);
    if (!result.refusal.empty()) return result;
    NameAnalysis analysis = AnalyseName(db, surname, given);
    result.score = analysis.integer_score;
    result.page = WriteNamePage(analysis, folders).value_or(std::filesystem::path());
    // The scoring list lists each name once, as the records do.
    result.row_added = AddNamingRecord(rows, RatedRowOf(analysis));
    return result;
}

}  // namespace qinghe
