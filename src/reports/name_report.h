// Everything the detail window of a name shows, written at once: the
// analysis, the name page, one page per character and the surname page.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "db/db_object.h"
#include "reports/name_analysis.h"
#include "reports/page_files.h"

namespace qinghe {

struct NameReport {
    NameAnalysis analysis;
    // The full name's characters in order, at most four: the titles of tabs
    // 1 … characters.size(). Tab 5 is the surname page ("姓氏起源").
    std::vector<std::string> characters;
    // The page file of each tab 0 … 5; an empty path where nothing could be
    // written (or the name has no such character), so the tab shows nothing.
    std::array<std::filesystem::path, 6> pages;
};

// Analyses the name and writes its pages in the order name page, character
// pages, surname page.
NameReport WriteNameReport(DbObject& db, std::string_view surname, std::string_view given,
                           const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
