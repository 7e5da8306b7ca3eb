#include "base/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "base/durable_file.h"
#include "base/file_descriptor.h"

namespace qinghe {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A temporary file an earlier write of the same file left behind:
// "<name>.tmp-<pid>" of a process that no longer runs. One of a process that
// still runs may be a write under way and is left alone.
bool IsStaleTemporaryFile(const std::filesystem::path& entry, const std::string& prefix) {
    const std::string name = entry.filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        name.size() > prefix.size() + 9)
        return false;
    pid_t pid = 0;
    for (char c : std::string_view(name).substr(prefix.size())) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (IsStaleTemporaryFile(it->path(), prefix)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    RemoveStaleTemporaryFiles(path);
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid());
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return false;
    bool ok = WriteAll(file.get(), bytes);
    if (ok && durability == Durability::kSynced) ok = ::fsync(file.get()) == 0;
    ok = file.Close() && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder's entries.
    if (durability == Durability::kSynced) SyncFolder(path.parent_path());
    return true;
}

}  // namespace qinghe
