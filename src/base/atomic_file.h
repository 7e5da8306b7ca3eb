// Writing a whole file so that readers see either the old content or the new,
// never a part: the bytes go to a temporary file beside it, which is then
// renamed over the old one.
#pragma once

#include <filesystem>
#include <string_view>

namespace qinghe {

enum class Durability {
    kScratch,  // pages rewritten on every use: no wait for the disk
    kSynced,   // settings: on the disk before the rename, and the rename on the
               // disk after it, so a crash or power cut loses nothing
};

// Creates the file's folder when missing. False when any step fails; the old
// file is then untouched and no temporary file is left behind. Temporary
// files that earlier writes of the same file left (a process killed
// half-way) are removed first.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::kSynced);

}  // namespace qinghe
