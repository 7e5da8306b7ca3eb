#include "reading/page_file.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/run_directory.h"

namespace qinghe {
namespace {

constexpr const char* kPageFileName = "temp.html";

bool Writable(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path UserDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return std::filesystem::path(data) / "qinghe" / "data";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "qinghe" /
           "data";
}

}  // namespace

std::filesystem::path PageFilePath() {
    const std::filesystem::path beside = DataDirectory();
    if (Writable(beside)) return beside / kPageFileName;
    const std::filesystem::path user = UserDataDirectory();
    (void)Writable(user);
    return user / kPageFileName;
}

bool WritePageFile(const std::filesystem::path& file, std::string_view page) {
    std::filesystem::path partial = file;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out.write(page.data(), static_cast<std::streamsize>(page.size())) || !out.flush())
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (!ec) return true;
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
}

}  // namespace qinghe
