#include "support/real_name_database.h"

#include <cstdlib>
#include <iostream>

#include "base/run_directory.h"
#include "db/name_database_loader.h"
#include "text/gbk.h"

namespace qinghe::bench {

void StderrMessenger::ShowMessage(const std::string& text, const std::string&, MessageIcon) {
    std::cerr << GbkToUtf8(text) << std::endl;
}

std::filesystem::path RealNameDatabaseFile() {
    const char* file = std::getenv("QINGHE_NAMEDATA_DB");
    return file != nullptr ? file : RunDirectory().parent_path() / "bin/data/namedata.db";
}

DbObject& RealNameDatabase() {
    static DbObject db;
    static const bool loaded = [] {
        StderrMessenger messenger;
        LoadNameDatabase(db, RealNameDatabaseFile(), messenger);
        return db.IsOpen();
    }();
    (void)loaded;
    return db;
}

}  // namespace qinghe::bench
