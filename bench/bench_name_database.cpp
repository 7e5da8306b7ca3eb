// LoadNameDatabase on the real name database (build/bin/data/namedata.db, or
// the file named by QINGHE_NAMEDATA_DB): the copy of the file into memory the
// program makes at start-up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "db/name_database_loader.h"
#include "support/real_name_database.h"
#include "text/gbk.h"

namespace {

using namespace qinghe;

void BM_LoadNameDatabase(benchmark::State& state) {
    const std::filesystem::path file = bench::RealNameDatabaseFile();
    if (!std::filesystem::exists(file)) return state.SkipWithError("no name database");
    bench::StderrMessenger messenger;
    for (auto _ : state) {
        DbObject db;
        LoadNameDatabase(db, file, messenger);
        if (!db.IsOpen()) return state.SkipWithError("the load failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_LoadNameDatabase)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
