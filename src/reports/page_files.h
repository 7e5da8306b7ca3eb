// The scratch page files the report views show, rewritten on every use and
// never read back by the program: temp.html (the name page, a dictionary
// query, an article, a poem) and temp1.html … temp5.html (the character pages
// 1–4 and the surname page of an opened name).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/output_directory.h"

namespace qinghe {

// "temp.html" for 0, "temp1.html" … "temp5.html" for 1 … 5.
std::string PageFileName(int n);

// Writes the GBK page into the first output folder that takes it and returns
// the path a view should show, or nothing when no folder could be written.
std::optional<std::filesystem::path> WritePageFile(
    std::string_view file_name, std::string_view gbk_html,
    const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
