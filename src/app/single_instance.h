// One running program per user: a lock on a file in the user's runtime
// folder. The kernel releases the lock when the holder ends in any way, so a
// killed program never blocks the next start.
#pragma once

#include <filesystem>

namespace qinghe {

class SingleInstanceLock {
  public:
    // Tries to take the lock on `file` (created if missing).
    explicit SingleInstanceLock(const std::filesystem::path& file);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another running program holds the lock.
    bool acquired() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// $XDG_RUNTIME_DIR/qinghe.lock, else /tmp/qinghe-<uid>.lock.
std::filesystem::path DefaultInstanceLockPath();

}  // namespace qinghe
