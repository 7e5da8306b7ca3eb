#include "records/name_opening.h"

#include "records/naming_records.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

OpenedName Open(DbObject& db, const NameToOpen& name, const OutputFolders& folders) {
    OpenedName opened;
    opened.shown_name = name.shown_name;
    opened.report = WriteNameReport(db, name.surname, name.given, folders);
    return opened;
}

}  // namespace

std::optional<NameToOpen> ListedNameToOpen(std::string_view name_cell,
                                           std::string_view surname_box) {
    const size_t surname_bytes = surname_box.size() > 2 ? 4 : 2;
    if (name_cell.empty() || surname_box.empty() || name_cell.size() <= surname_bytes)
        return std::nullopt;
    return NameToOpen{std::string(surname_box), std::string(name_cell.substr(surname_bytes)),
                      std::string(name_cell)};
}

std::optional<NameToOpen> StoredNameToOpen(std::string_view name_cell) {
    std::optional<SurnameAndGiven> parts = SplitStoredName(name_cell);
    if (!parts) return std::nullopt;
    return NameToOpen{parts->surname, parts->given, std::string(name_cell)};
}

OpenedName OpenListedName(DbObject& db, const NameCandidate& row, std::string_view surname_box,
                          std::vector<NamingRecord>& records, const OutputFolders& folders) {
    if (row.name.empty()) return {};
    std::optional<NameToOpen> name = ListedNameToOpen(row.name, surname_box);
    if (!name) {
        OpenedName refused;
        refused.refusal = surname_box.empty() ? "请输入姓氏"_gbk
                                              : "姓名“"_gbk + row.name + "”不能按姓氏“"_gbk +
                                                    std::string(surname_box) + "”拆分"_gbk;
        return refused;
    }
    OpenedName opened = Open(db, *name, folders);
    opened.record_added = AddNamingRecord(records, RecordOf(name->surname, name->given, row));
    return opened;
}

OpenedName OpenStoredName(DbObject& db, std::string_view name_cell, const OutputFolders& folders) {
    if (name_cell.empty()) return {};
    std::optional<NameToOpen> name = StoredNameToOpen(name_cell);
    if (!name) {
        OpenedName refused;
        refused.refusal = "记录“"_gbk + std::string(name_cell) + "”中没有分开姓氏和名字"_gbk;
        return refused;
    }
    return Open(db, *name, folders);
}

}  // namespace qinghe
