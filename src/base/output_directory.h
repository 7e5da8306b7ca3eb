// Where the program writes its scratch pages (temp.html …) and export files
// (NameList.txt …): the run directory's data folder, the portable place the
// program has always used, and when that cannot be written (a system-wide
// install, a read-only medium) the user's own data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"

namespace qinghe {

// $XDG_DATA_HOME/qinghe/data, else ~/.local/share/qinghe/data.
std::filesystem::path UserDataDirectory();

// Folders to write to, in order of preference.
using OutputFolders = std::vector<std::filesystem::path>;

// run directory/data, then UserDataDirectory().
OutputFolders OutputDirectories();

// Writes `bytes` as `file_name` into the first of `folders` that takes it
// (creating the folder), replacing the file whole. Returns the path written,
// or nothing when no folder took it.
std::optional<std::filesystem::path> WriteOutputFile(
    std::string_view file_name, std::string_view bytes,
    const OutputFolders& folders = OutputDirectories(),
    Durability durability = Durability::kScratch);

}  // namespace qinghe
