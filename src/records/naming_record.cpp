#include "records/naming_record.h"

namespace qinghe {

namespace {

// Column 1 … 7 of a row, const or not; nullptr for any other column.
template <typename Row>
auto* FieldOf(Row& row, int column) {
    decltype(&row.name) const fields[] = {&row.name,           &row.simplified_strokes,
                                          &row.kangxi_strokes, &row.elements,
                                          &row.grids,          &row.talents,
                                          &row.score};
    return column >= 1 && column <= 7 ? fields[column - 1] : nullptr;
}

}  // namespace

std::string* ColumnField(NamingRecord& row, int column) {
    return FieldOf(row, column);
}

std::string ColumnText(const NamingRecord& row, int column) {
    if (column == 0) return std::to_string(row.number);
    const std::string* field = FieldOf(row, column);
    return field != nullptr ? *field : std::string();
}

std::string StoredName(std::string_view surname, std::string_view given) {
    std::string name(surname);
    name += "\r\n";
    name += given;
    return name;
}

std::optional<SurnameAndGiven> SplitStoredName(std::string_view cell) {
    // "\r" and "\n" are never the second byte of a GBK character.
    size_t line_break = cell.find("\r\n");
    if (line_break == std::string_view::npos) return std::nullopt;
    return SurnameAndGiven{std::string(cell.substr(0, line_break)),
                           std::string(cell.substr(line_break + 2))};
}

NamingRecord RecordOf(std::string_view surname, std::string_view given,
                      const NameCandidate& source) {
    NamingRecord record;
    record.name = StoredName(surname, given);
    for (int column = 2; column <= 7; ++column)
        *ColumnField(record, column) = ColumnText(source, column);
    return record;
}

}  // namespace qinghe
