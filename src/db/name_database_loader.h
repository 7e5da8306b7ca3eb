// Copies the name database file into the program's memory database.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "base/messenger.h"
#include "db/db_object.h"

namespace qinghe {

// Why a load failed.
enum class NameDatabaseFailure {
    kNone,
    kMemoryDatabase,    // the memory database could not be opened
    kTableNotCreated,   // a table could not be declared in it
    kMissing,           // no file at the path
    kNotAFile,          // a folder, device, pipe …
    kUnreadable,        // no permission to read it, or reading failed
    kNotADatabase,      // empty, not SQLite, or damaged
    kNotANameDatabase,  // SQLite, but without the name tables or with other columns
};

// How a load ended. On a failure `message` is the one line the messenger
// showed (GBK): the long-standing message of the step that failed ("将磁盘数据
// 库附加到内存数据库失败！" or the library's own text), followed by the cause
// with the file's path, e.g. "找不到文件“/opt/qinghe/data/namedata.db”".
struct NameDatabaseLoad {
    NameDatabaseFailure failure = NameDatabaseFailure::kNone;
    std::string message;
    bool ok() const { return failure == NameDatabaseFailure::kNone; }
};

// Opens `db` on a new memory database (or on `target` where a caller wants
// the copy elsewhere), declares the tables, copies every row of `file`
// into them in one transaction and creates the look-up indexes. A failure is
// shown once through `messenger`, titled with the program's name and with the
// error icon, and leaves `db` closed, so every later look-up reads empty
// values; the program goes on.
NameDatabaseLoad LoadNameDatabase(DbObject& db, const std::filesystem::path& file,
                                  Messenger& messenger, const std::filesystem::path& target = {});

// Runs LoadNameDatabase on a thread of its own. Look-ups from other threads
// wait for it to finish. `finished`, when given, runs last on that thread.
// The caller joins the returned thread (or lets it join on destruction).
std::jthread StartNameDatabaseLoad(DbObject& db, std::filesystem::path file, Messenger& messenger,
                                   std::function<void()> finished = {});
// The same, handing `finished` the outcome (a window's status line, say).
std::jthread StartNameDatabaseLoad(DbObject& db, std::filesystem::path file, Messenger& messenger,
                                   std::function<void(const NameDatabaseLoad&)> finished);

}  // namespace qinghe
