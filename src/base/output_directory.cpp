#include "base/output_directory.h"

#include <cstdlib>

#include "base/run_directory.h"

namespace qinghe {

std::filesystem::path UserDataDirectory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // The XDG rule: a relative or empty value is ignored.
    if (data_home != nullptr && data_home[0] == '/')
        return std::filesystem::path(data_home) / "qinghe" / "data";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : "/tmp";
    return base / ".local" / "share" / "qinghe" / "data";
}

OutputFolders OutputDirectories() {
    return {DataDirectory(), UserDataDirectory()};
}

std::optional<std::filesystem::path> WriteOutputFile(std::string_view file_name,
                                                     std::string_view bytes,
                                                     const OutputFolders& folders,
                                                     Durability durability) {
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path path = folder / file_name;
        if (WriteFileAtomically(path, bytes, durability)) return path;
    }
    return std::nullopt;
}

}  // namespace qinghe
