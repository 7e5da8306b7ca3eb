// qinghe-cli bench: the high-score and the super-lucky runs against the real
// name database, timed.
#include <sys/resource.h>

#include <chrono>
#include <iomanip>
#include <iostream>

#include "cli_host.h"
#include "command.h"
#include "generation/generation_engine.h"
#include "text/gbk.h"

namespace qinghe::cli {
namespace {

struct Measured {
    RunStats stats;
    double milliseconds = 0;
};

Measured TimeRun(DbObject& db, const GenerationInputs& inputs,
                 const std::shared_ptr<const QualityLexicon>& lexicon,
                 const std::shared_ptr<const NameOrderTables>& order) {
    CliHost host(inputs, true);
    RunControl control;
    GenerationEngine engine(db, host, control, {20131001, lexicon, order});
    auto start = std::chrono::steady_clock::now();
    engine.Run();
    auto end = std::chrono::steady_clock::now();
    return {engine.stats(), std::chrono::duration<double, std::milli>(end - start).count()};
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int RunBench(Invocation& invocation) {
    invocation.args.ExpectNothingLeft();
    DbObject db;
    if (!LoadDatabase(invocation, db)) return 1;
    GenerationInputs high;
    high.mode = GenerationMode::kHighScore;
    high.surname = Utf8ToGbk("李");
    high.sex = Utf8ToGbk("男");
    high.name_length = Utf8ToGbk("二字");
    GenerationInputs super = high;
    super.mode = GenerationMode::kSuperLucky;
    super.filters.required.master = true;
    super.filters.required.elements = {true, true, true, true, true};

    // The name-quality lexicon and the tables that order equal scores are
    // loaded once per database, as the window does.
    auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const QualityLexicon> lexicon = QualityLexicon::Load(db);
    const double lexicon_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    std::shared_ptr<const NameOrderTables> order = NameOrderTables::Load(db);
    const double order_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!invocation.json) {
        std::cout << "名字质量词库: " << lexicon->word_count() << " words, " << std::fixed
                  << std::setprecision(1) << lexicon_ms << " ms to load" << std::endl;
        std::cout << "字等级与字对: " << order->character_count() << " characters, "
                  << order->pair_count() << " pairs, " << std::fixed << std::setprecision(1)
                  << order_ms << " ms to load" << std::endl;
    }

    Json report = Json::array();
    for (auto [name, inputs] : {std::pair{"高分起名", high}, std::pair{"超吉起名", super}}) {
        TimeRun(db, inputs, lexicon, order);  // warm up
        Measured m = TimeRun(db, inputs, lexicon, order);
        report.push_back({{"mode", name},
                          {"candidates", m.stats.candidates},
                          {"scored", m.stats.scored},
                          {"rows", m.stats.rows},
                          {"left_out_for_characters", m.stats.removed},
                          {"kept_off_for_sound", m.stats.removed_by_sound},
                          {"milliseconds", m.milliseconds}});
        if (!invocation.json)
            std::cout << name << ": " << m.stats.candidates << " candidates, " << m.stats.scored
                      << " scored, " << m.stats.rows << " rows listed, " << m.stats.removed
                      << " candidates left out for an unsuitable character, "
                      << m.stats.removed_by_sound << " names kept off for their sound, "
                      << std::fixed << std::setprecision(1) << m.milliseconds << " ms" << std::endl;
    }
    if (invocation.json)
        PrintJson({{"runs", report},
                   {"lexicon_milliseconds", lexicon_ms},
                   {"order_tables_milliseconds", order_ms},
                   {"peak_megabytes", PeakMegabytes()}});
    else
        std::cout << "peak memory: " << PeakMegabytes() << " MB" << std::endl;
    return 0;
}

const CommandRegistration kBench{"bench", "bench [--json]   (also: --bench)", &RunBench};

}  // namespace
}  // namespace qinghe::cli
