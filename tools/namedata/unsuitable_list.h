// data/unsuitable.tsv: the characters and words no name may hold or sound
// like, each with its category and a short reason. Every row is checked as it
// is read; a malformed row stops the build with the file and line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace namedata {

struct UnsuitableEntry {
    int line = 0;
    bool word = false;  // 词 (two to four characters) rather than 字
    std::string text, category, reason;
};

std::vector<UnsuitableEntry> LoadUnsuitableList(const std::filesystem::path& file);

// The categories a row may name.
bool IsUnsuitableCategory(const std::string& category);

}  // namespace namedata
