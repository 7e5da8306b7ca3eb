// What can be told about a database file before SQLite is asked to open it:
// whether it is there, is a file, can be read and starts like SQLite.
#pragma once

#include <filesystem>

namespace qinghe {

enum class DatabaseFileProblem {
    kNone,          // a readable file with the SQLite header
    kMissing,       // nothing at that path
    kFolder,        // a folder
    kNotAFile,      // a device, pipe or socket
    kNoPermission,  // the file or a folder on its way may not be read
    kUnreadable,    // reading failed otherwise
    kEmpty,         // zero bytes
    kNotSqlite,     // bytes that do not start with the SQLite header
};

struct DatabaseFileCheck {
    DatabaseFileProblem problem = DatabaseFileProblem::kNone;
    int error_number = 0;  // errno of a failed open or read
};

DatabaseFileCheck CheckDatabaseFile(const std::filesystem::path& file);

}  // namespace qinghe
