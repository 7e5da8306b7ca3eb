// The report of one name against the real name database
// (build/bin/data/namedata.db, or the file named by QINGHE_NAMEDATA_DB): the
// analysis alone, the name page filled, and everything a double click on a
// listed name writes before its window shows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "db/name_database_loader.h"
#include "records/name_opening.h"
#include "reports/name_page.h"
#include "support/real_name_database.h"
#include "text/gbk_literal.h"

namespace {

using namespace qinghe;

DbObject& Database() {
    return bench::RealNameDatabase();
}

void BM_AnalyseName(benchmark::State& state) {
    DbObject& db = Database();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseName(db, "欧阳"_gbk, "明华"_gbk));
}
BENCHMARK(BM_AnalyseName)->Unit(benchmark::kMicrosecond);

void BM_NamePageHtml(benchmark::State& state) {
    const NameAnalysis analysis = AnalyseName(Database(), "欧阳"_gbk, "明华"_gbk);
    for (auto _ : state)
        benchmark::DoNotOptimize(NamePageHtml(analysis));
}
BENCHMARK(BM_NamePageHtml)->Unit(benchmark::kMicrosecond);

// The core of a double click: analysis, six page files, the record.
void BM_OpenListedName(benchmark::State& state) {
    DbObject& db = Database();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qinghe-bench";
    NameCandidate row;
    row.number = 1;
    row.name = "欧阳明华"_gbk;
    for (auto _ : state) {
        std::vector<NamingRecord> records;
        benchmark::DoNotOptimize(OpenListedName(db, row, "欧阳"_gbk, records, {folder}));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenListedName)->Unit(benchmark::kMicrosecond);

}  // namespace
