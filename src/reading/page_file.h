// The scratch file a shown page is written to (data/temp.html), so that it
// can also be opened, printed or kept outside the program.
#pragma once

#include <filesystem>
#include <string_view>

namespace qinghe {

// data/temp.html beside the program when that folder is writable, else
// $XDG_DATA_HOME/qinghe/data/temp.html (~/.local/share/...).
std::filesystem::path PageFilePath();

// Writes the page's bytes, replacing the file whole (a reader never sees
// half a page). False when it could not be written; the page is then still
// shown, only not kept.
bool WritePageFile(const std::filesystem::path& file, std::string_view page);

}  // namespace qinghe
