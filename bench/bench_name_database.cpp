// LoadNameDatabase on the real name database (build/bin/data/namedata.db, or
// the file named by QINGHE_NAMEDATA_DB): the copy of the file into memory the
// program makes at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "base/run_directory.h"
#include "db/name_database_loader.h"
#include "text/gbk.h"

namespace {

using namespace qinghe;

class PrintingMessenger : public Messenger {
  public:
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
        std::cerr << GbkToUtf8(text) << std::endl;
    }
};

std::filesystem::path DatabaseFile() {
    const char* file = std::getenv("QINGHE_NAMEDATA_DB");
    return file != nullptr ? file : RunDirectory().parent_path() / "bin/data/namedata.db";
}

void BM_LoadNameDatabase(benchmark::State& state) {
    const std::filesystem::path file = DatabaseFile();
    if (!std::filesystem::exists(file)) return state.SkipWithError("no name database");
    PrintingMessenger messenger;
    for (auto _ : state) {
        DbObject db;
        LoadNameDatabase(db, file, messenger);
        if (!db.IsOpen()) return state.SkipWithError("the load failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_LoadNameDatabase)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
