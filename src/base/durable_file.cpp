#include "base/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "base/file_descriptor.h"

namespace qinghe {
namespace {

bool SyncPath(const std::filesystem::path& path, int flags) {
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (!fd.valid()) return false;
    const bool synced = ::fsync(fd.get()) == 0;
    return fd.Close() && synced;
}

}  // namespace

bool SyncFile(const std::filesystem::path& file) {
    return SyncPath(file, O_RDONLY);
}

bool SyncFolder(const std::filesystem::path& folder) {
    return SyncPath(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool ReplaceFileDurably(const std::filesystem::path& finished,
                        const std::filesystem::path& target) {
    if (!SyncFile(finished)) return false;
    if (std::rename(finished.c_str(), target.c_str()) != 0) return false;
    // The rename has happened; a folder that cannot be synced (some file
    // systems refuse) leaves it to the system's own flush, not undone.
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace qinghe
