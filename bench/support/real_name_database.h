// The name database the benchmarks measure: the file named by the
// environment's QINGHE_NAMEDATA_DB, else the one the build made beside the
// programs. Messages of a failed load go to stderr.
#pragma once

#include <filesystem>

#include "base/messenger.h"
#include "db/db_object.h"

namespace qinghe::bench {

class StderrMessenger : public Messenger {
  public:
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
};

std::filesystem::path RealNameDatabaseFile();

// Loaded on first use and kept for the program's life; closed when the load failed.
DbObject& RealNameDatabase();

}  // namespace qinghe::bench
