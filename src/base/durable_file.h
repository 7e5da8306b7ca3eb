// Putting a finished file in place so that a crash or power cut at any moment
// leaves either the old file or the new one, whole.
#pragma once

#include <filesystem>

namespace qinghe {

// Flushes a file's data to the disk. False when it cannot be opened or synced.
bool SyncFile(const std::filesystem::path& file);
// Flushes a folder's entries (a rename inside it) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

// Syncs `finished`, renames it over `target` and syncs the folder, so that
// the rename is never on disk before the data it points to. False when a
// step fails; `finished` is then left where it was.
bool ReplaceFileDurably(const std::filesystem::path& finished, const std::filesystem::path& target);

}  // namespace qinghe
