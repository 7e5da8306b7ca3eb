// One row of the lists that hold a name in its stored form, surname + "\r\n" +
// given name: the naming records ("超级列表框_记录列表") and the rated names of
// the scoring tab ("超级列表框_评分列表"). Eight columns: "编号", "姓名",
// "简体笔划", "繁体笔划", "五行", "五格", "三才", "评分". All but the number
// are texts as the list shows them, since records restored from the settings
// are texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/name_candidate.h"

namespace qinghe {

struct NamingRecord {
    int number = 0;    // 1-based position in its list
    std::string name;  // stored form: surname + "\r\n" + given name
    std::string simplified_strokes;
    std::string kangxi_strokes;
    std::string elements;
    std::string grids;
    std::string talents;
    std::string score;

    bool operator==(const NamingRecord&) const = default;
};

// Texts of column 0 … 7 as the list shows them.
std::string ColumnText(const NamingRecord& row, int column);
// The text field of column 1 … 7; nullptr for any other column.
std::string* ColumnField(NamingRecord& row, int column);

// surname + "\r\n" + given name.
std::string StoredName(std::string_view surname, std::string_view given);

struct SurnameAndGiven {
    std::string surname, given;
};
// The cell split at its first "\r\n"; nothing when it holds none.
std::optional<SurnameAndGiven> SplitStoredName(std::string_view cell);

// A record of the name with columns 2–7 copied from a generated list's row.
NamingRecord RecordOf(std::string_view surname, std::string_view given,
                      const NameCandidate& source);

}  // namespace qinghe
