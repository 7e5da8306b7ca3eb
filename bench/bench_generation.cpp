// Scoring and the two long generation runs against the real name database
// (build/bin/data/namedata.db, or the file named by QINGHE_NAMEDATA_DB).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "db/name_database_loader.h"
#include "generation/builtin_lists_gbk.h"
#include "generation/candidate_quality.h"
#include "generation/candidate_scorer.h"
#include "generation/generation_engine.h"
#include "numerology/name_score.h"
#include "quality/quality_lexicon.h"
#include "support/real_name_database.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace {

using namespace qinghe;

DbObject& Database() {
    return bench::RealNameDatabase();
}

// Keeps the final rows only, as a window would after the run.
class CountingHost : public GenerationHost {
  public:
    explicit CountingHost(GenerationInputs inputs) : inputs_(std::move(inputs)) {}
    GenerationInputs ReadInputs() override { return inputs_; }
    void ShowWaitingBox() override {}
    void CloseWaitingBox() override {}
    void SetEnabled(Control, bool) override {}
    void ShowPage(Page) override {}
    void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
    void InsertPlaceholderRows(ResultList, int) override {}
    void FillRows(ResultList, int, std::span<const NameCandidate>) override {}
    void RemoveRowsFrom(ResultList, int) override {}
    void ShowSortedRows(ResultList, std::vector<NameCandidate> rows) override {
        rows_ = std::move(rows);
    }
    void AppendEnglishRows(std::span<const EnglishNameRow>) override {}
    void SetClassicText(const std::string&) override {}
    size_t rows() const { return rows_.size(); }

  private:
    GenerationInputs inputs_;
    std::vector<NameCandidate> rows_;
};

GenerationInputs BoyInputs(GenerationMode mode) {
    GenerationInputs inputs;
    inputs.mode = mode;
    inputs.surname = "李"_gbk;
    inputs.sex = "男"_gbk;
    inputs.name_length = "二字"_gbk;
    inputs.filters.required.master = true;
    inputs.filters.required.elements = {true, true, true, true, true};
    return inputs;
}

// The name-quality lexicon, loaded once as a window loads it after the database.
std::shared_ptr<const QualityLexicon> Lexicon() {
    static std::shared_ptr<const QualityLexicon> lexicon = QualityLexicon::Load(Database());
    return lexicon;
}

// The grades, pairs and sources that order equal scores, loaded the same way.
std::shared_ptr<const NameOrderTables> OrderTables() {
    static std::shared_ptr<const NameOrderTables> tables = NameOrderTables::Load(Database());
    return tables;
}

void RunMode(benchmark::State& state, GenerationMode mode) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    auto lexicon = Lexicon();
    auto order = OrderTables();
    size_t rows = 0;
    for (auto _ : state) {
        CountingHost host(BoyInputs(mode));
        RunControl control;
        GenerationEngine engine(db, host, control, {20131001, lexicon, order});
        engine.Run();
        rows = host.rows();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_HighScoreRun(benchmark::State& state) {
    RunMode(state, GenerationMode::kHighScore);
}
BENCHMARK(BM_HighScoreRun)->Unit(benchmark::kMillisecond);

void BM_SuperLuckyRun(benchmark::State& state) {
    RunMode(state, GenerationMode::kSuperLucky);
}
BENCHMARK(BM_SuperLuckyRun)->Unit(benchmark::kMillisecond);

// Loading the name-quality lexicon from the memory database.
void BM_LoadQualityLexicon(benchmark::State& state) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    for (auto _ : state)
        benchmark::DoNotOptimize(QualityLexicon::Load(db));
}
BENCHMARK(BM_LoadQualityLexicon)->Unit(benchmark::kMillisecond);

// Loading the grades, pair values and sources from the memory database.
void BM_LoadNameOrderTables(benchmark::State& state) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    for (auto _ : state)
        benchmark::DoNotOptimize(NameOrderTables::Load(db));
}
BENCHMARK(BM_LoadNameOrderTables)->Unit(benchmark::kMillisecond);

// The sound and sound-alikes of 10 000 names (surname 李, given names drawn
// from the boys' pool), as a run judges the names it lists.
void BM_JudgeTenThousandNames(benchmark::State& state) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    std::vector<std::string> pool = SplitCharacters(MalePool());
    pool.resize(200);  // 100 first characters × 100 second characters
    CharTable table;
    for (const std::string& c : pool)
        table.Add(LoadCharInfo(db, c));
    CandidateQuality quality(*Lexicon(), table, "李"_gbk);
    size_t unsuitable = 0;
    for (auto _ : state) {
        unsuitable = 0;
        for (int i = 0; i < 10000; ++i) {
            NameSound sound = quality.Judge(i % 100, 100 + i / 100);
            unsuitable += sound.unsuitable ? 1 : 0;
            benchmark::DoNotOptimize(sound);
        }
    }
    state.counters["unsuitable"] = static_cast<double>(unsuitable);
}
BENCHMARK(BM_JudgeTenThousandNames)->Unit(benchmark::kMillisecond);

// Scoring one candidate from memory once the run's caches are warm.
void BM_ScoreCandidate(benchmark::State& state) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    CharTable table;
    for (const char* c : {"李", "志", "强", "明", "华", "伟", "杰", "浩"})
        table.Add(LoadCharInfo(db, Utf8ToGbk(c)));
    LuckTables luck = LuckTables::Load(db);
    CandidateScorer scorer(table, luck, "李"_gbk);
    int first = 1, second = 2, sum = 0;
    for (auto _ : state) {
        sum += scorer.Score(first, second);
        first = first == 7 ? 1 : first + 1;
        second = second == 1 ? 7 : second - 1;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ScoreCandidate);

// The text-based score of one name, as the scoring tab computes it.
void BM_ScoreName(benchmark::State& state) {
    DbObject& db = Database();
    if (!db.IsOpen()) return state.SkipWithError("no name database");
    CharTable table;
    for (const char* c : {"李", "志", "强"})
        table.Add(LoadCharInfo(db, Utf8ToGbk(c)));
    LuckTables luck = LuckTables::Load(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreName(table, luck, "李"_gbk, "志强"_gbk));
}
BENCHMARK(BM_ScoreName);

}  // namespace
