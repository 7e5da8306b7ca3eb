// The exports: the high-score and super-lucky lists as a fixed-layout table,
// the classic mode's text as it stands, each into its file in the output
// folder. The window then opens the file with the desktop's default program
// (when `file` is set) or shows `failure` (when it is not).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/output_directory.h"
#include "generation/name_candidate.h"

namespace qinghe {

enum class ExportTarget {
    kHighScore,   // 超级列表框_高分起名 → NameList.txt
    kSuperLucky,  // 超级列表框_超吉起名 → 100NameList.txt
    kClassic,     // 编辑框_经典名字 → ClassNameList.txt
};
const char* ExportFileName(ExportTarget target);

struct ExportResult {
    std::optional<std::filesystem::path> file;  // the file written
    std::string failure;                        // GBK message when nothing could be written
    bool ok() const { return file.has_value(); }
};

// The text of cell (row, column 0 … 7) as the list shows it, GBK.
using CellReader = std::function<std::string(int row, int column)>;

// A row of a scored list whose number is still 0 is a placeholder being
// filled: every cell of it reads empty, as the list shows it.
std::string ListCellText(const NameCandidate& row, int column);

// The file text: the header "编号    姓名    简体笔划 …" and one line per row,
// cells joined by four spaces, every line ended by "\r\n", cells unchanged.
// A row whose number cell is empty (still being filled) is written, and no
// row after it.
std::string NameListText(int row_count, const CellReader& cell);
std::string NameListText(std::span<const NameCandidate> rows);

// Writes NameListText to the target's file, replacing it.
ExportResult ExportNameList(std::span<const NameCandidate> rows, ExportTarget target,
                            const OutputFolders& folders = OutputDirectories());
ExportResult ExportNameList(int row_count, const CellReader& cell, ExportTarget target,
                            const OutputFolders& folders = OutputDirectories());
// Writes the classic names' text (GBK) unchanged to ClassNameList.txt.
ExportResult ExportClassicNames(std::string_view text,
                                const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
