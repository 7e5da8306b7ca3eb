// Opening a listed name's report on a double click: the core of the handlers
// of the generated lists (OpenListedName) and of the scoring and records lists
// (OpenStoredName). The window then shows the detail window on the report:
// caption = shown name + "姓名详细解释", tab k showing report.pages[k], tabs
// 1 … report.characters.size() titled by the characters, tab 5 "姓氏起源".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/db_object.h"
#include "generation/name_candidate.h"
#include "records/naming_record.h"
#include "reports/name_report.h"

namespace qinghe {

struct NameToOpen {
    std::string surname, given;
    std::string shown_name;  // the list cell as it stands
};

// A generated list's "姓名" cell (surname and given name run together) split
// by the surname box's current text: the given name is the cell without its
// first 4 bytes when that text is longer than 2 bytes, else without its first
// 2, so a surname changed after the run splits the name by its new length.
// Nothing for an empty cell, an empty surname box, or a cell that leaves no
// given name.
std::optional<NameToOpen> ListedNameToOpen(std::string_view name_cell,
                                           std::string_view surname_box);
// A stored "姓名" cell split at its first "\r\n"; nothing for an empty cell or
// one without a line break (a record edited by hand).
std::optional<NameToOpen> StoredNameToOpen(std::string_view name_cell);

struct OpenedName {
    // GBK message for a box titled "提示" when the name could not be opened;
    // empty otherwise. With neither a refusal nor a report nothing happens
    // (an empty row was double-clicked).
    std::string refusal;
    std::optional<NameReport> report;
    std::string shown_name;
    bool record_added = false;  // the records list gained a row: save it now
};

// The double click on a generated list's row: analyses the name, writes its
// pages, and adds it to `records` unless they hold it already (columns 2–7
// copied from the row).
OpenedName OpenListedName(DbObject& db, const NameCandidate& row, std::string_view surname_box,
                          std::vector<NamingRecord>& records,
                          const OutputFolders& folders = OutputDirectories());

// The double click on a row of the scoring list or the records list: the
// same without recording anything.
OpenedName OpenStoredName(DbObject& db, std::string_view name_cell,
                          const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
