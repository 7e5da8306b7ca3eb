#include "records/naming_records.h"

#include <algorithm>

#include "text/gbk_units.h"

namespace qinghe {
namespace {

constexpr size_t kLongestField = 64;

bool ReadableName(std::string_view name) {
    std::optional<SurnameAndGiven> parts = SplitStoredName(name);
    return parts && !parts->surname.empty() && !parts->given.empty() &&
           IsPrintableGbk(parts->surname) && IsPrintableGbk(parts->given) &&
           parts->given.find("\r\n") == std::string::npos;
}

}  // namespace

bool AddNamingRecord(std::vector<NamingRecord>& rows, NamingRecord record) {
    const bool present = std::any_of(
        rows.begin(), rows.end(), [&](const NamingRecord& row) { return row.name == record.name; });
    if (present) return false;
    record.number = static_cast<int>(rows.size()) + 1;
    rows.push_back(std::move(record));
    return true;
}

bool DeleteNamingRecord(std::vector<NamingRecord>& rows, size_t index) {
    if (index >= rows.size() || rows[index].name.empty()) return false;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].number = static_cast<int>(i) + 1;
    return true;
}

std::string SaveNamingRecords(const std::vector<NamingRecord>& rows) {
    std::string value;
    for (const NamingRecord& row : rows) {
        std::string name = row.name;
        for (size_t at = name.find("\r\n"); at != std::string::npos; at = name.find("\r\n", at))
            name.replace(at, 2, " ");
        value += name;
        for (int column = 2; column <= 7; ++column)
            value += ";" + ColumnText(row, column);
        value += "|";
    }
    return value;
}

std::vector<NamingRecord> LoadNamingRecords(std::string_view value) {
    std::vector<NamingRecord> rows;
    for (std::string_view piece : SplitGbk(value, '|')) {
        const std::string lines = ReplaceGbkByte(piece, ' ', "\r\n");
        const std::vector<std::string_view> fields = SplitGbk(lines, ';');
        if (fields.empty() || !ReadableName(fields[0])) continue;
        NamingRecord row;
        row.number = static_cast<int>(rows.size()) + 1;
        row.name = std::string(fields[0]);
        for (size_t i = 1; i < fields.size() && i < 7; ++i) {
            if (fields[i].size() > kLongestField || !IsPrintableGbk(fields[i])) continue;
            *ColumnField(row, static_cast<int>(i) + 1) = std::string(fields[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinghe
