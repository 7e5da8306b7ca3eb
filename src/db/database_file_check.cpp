#include "db/database_file_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/file_descriptor.h"

namespace qinghe {
namespace {

// Every SQLite 3 database begins with these 16 bytes, in a 100-byte header.
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
constexpr size_t kSqliteHeaderSize = 100;

DatabaseFileCheck FromErrno(int error_number) {
    const bool denied = error_number == EACCES || error_number == EPERM;
    return {denied ? DatabaseFileProblem::kNoPermission : DatabaseFileProblem::kUnreadable,
            error_number};
}

}  // namespace

DatabaseFileCheck CheckDatabaseFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return {DatabaseFileProblem::kMissing, 0};
    if (ec) return FromErrno(ec.value());
    if (std::filesystem::is_directory(status)) return {DatabaseFileProblem::kFolder, 0};
    if (!std::filesystem::is_regular_file(status)) return {DatabaseFileProblem::kNotAFile, 0};

    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return FromErrno(errno);
    std::array<char, kSqliteHeaderSize> header{};
    size_t have = 0;
    while (have < header.size()) {
        const ssize_t n = ::read(fd.get(), header.data() + have, header.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FromErrno(errno);
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have == 0) return {DatabaseFileProblem::kEmpty, 0};
    if (have < header.size() || std::memcmp(header.data(), kSqliteMagic, sizeof kSqliteMagic) != 0)
        return {DatabaseFileProblem::kNotSqlite, 0};
    return {};
}

}  // namespace qinghe
