#include "records/name_list_export.h"

#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

constexpr std::string_view kSeparator = "    ";

ExportResult Export(std::string_view file_name, std::string_view bytes,
                    const OutputFolders& folders) {
    ExportResult result;
    result.file = WriteOutputFile(file_name, bytes, folders, Durability::kScratch);
    if (!result.ok()) {
        result.failure = "导出失败：无法写入文件"_gbk;
        for (const std::filesystem::path& folder : folders)
            result.failure += "\n" + Utf8ToGbk((folder / file_name).string());
    }
    return result;
}

}  // namespace

const char* ExportFileName(ExportTarget target) {
    switch (target) {
        case ExportTarget::kHighScore:
            return "NameList.txt";
        case ExportTarget::kSuperLucky:
            return "100NameList.txt";
        case ExportTarget::kClassic:
            break;
    }
    return "ClassNameList.txt";
}

std::string ListCellText(const NameCandidate& row, int column) {
    return row.number == 0 ? std::string() : ColumnText(row, column);
}

std::string NameListText(int row_count, const CellReader& cell) {
    std::string text;
    const std::vector<std::string>& titles = NameCandidateColumnTitles();
    for (size_t column = 0; column < titles.size(); ++column)
        text += (column == 0 ? "" : std::string(kSeparator)) + titles[column];
    text += "\r\n";
    for (int row = 0; row < row_count; ++row) {
        const std::string number = cell(row, 0);
        text += number;
        for (int column = 1; column < 8; ++column)
            text += std::string(kSeparator) + cell(row, column);
        text += "\r\n";
        if (number.empty()) break;  // a row still being filled ends the export
    }
    return text;
}

std::string NameListText(std::span<const NameCandidate> rows) {
    return NameListText(static_cast<int>(rows.size()), [rows](int row, int column) {
        return ListCellText(rows[static_cast<size_t>(row)], column);
    });
}

ExportResult ExportNameList(std::span<const NameCandidate> rows, ExportTarget target,
                            const OutputFolders& folders) {
    return Export(ExportFileName(target), NameListText(rows), folders);
}

ExportResult ExportNameList(int row_count, const CellReader& cell, ExportTarget target,
                            const OutputFolders& folders) {
    return Export(ExportFileName(target), NameListText(row_count, cell), folders);
}

ExportResult ExportClassicNames(std::string_view text, const OutputFolders& folders) {
    return Export(ExportFileName(ExportTarget::kClassic), text, folders);
}

}  // namespace qinghe
