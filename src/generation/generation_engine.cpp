#include "generation/generation_engine.h"

#include <algorithm>

#include "generation/builtin_lists_gbk.h"
#include "generation/candidate_quality.h"
#include "generation/candidate_rating.h"
#include "generation/candidate_scorer.h"
#include "generation/list_order.h"
#include "generation/row_hand_over.h"
#include "generation/shuffle_texts.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {

GenerationEngine::GenerationEngine(DbObject& db, GenerationHost& host, RunControl& control,
                                   EngineOptions options)
    : db_(db),
      host_(host),
      control_(control),
      random_(MakeShuffleRandom(options.shuffle_seed)),
      lexicon_(std::move(options.lexicon)),
      order_tables_(std::move(options.order_tables)) {}

void GenerationEngine::Run() {
    // Start of a run: the waiting box, and no way back to the mode page
    // while the run lasts.
    if (!Change([&] {
            host_.ShowWaitingBox();
            host_.SetEnabled(Control::kToolbarModeSelect, false);
            host_.SetEnabled(Control::kMenuModeSelect, false);
        }))
        return;
    waiting_box_open_ = true;
    table_.Clear();
    stats_ = {};

    inputs_ = host_.ReadInputs();
    if (const NameCheck check = CheckInputs(); !check.accepted()) {
        // No mode runs on a name it cannot score: the run ends as at its normal end.
        if (ShowMessage(check.message, "提示"_gbk, MessageIcon::kNone)) EndRun();
        return;
    }
    name_length_ = inputs_.name_length == "二字"_gbk ? 2 : 1;
    luck_ = LuckTables::Load(db_);  // the luck words are read once per run
    if (inputs_.mode != GenerationMode::kEnglish) {
        if (!lexicon_) lexicon_ = QualityLexicon::Load(db_);
        if (!order_tables_) order_tables_ = NameOrderTables::Load(db_);
    }

    switch (inputs_.mode) {
        case GenerationMode::kHighScore:
            RunHighScore();
            break;
        case GenerationMode::kClassic:
            RunClassic();
            break;
        case GenerationMode::kSuperLucky:
            RunSuperLucky();
            break;
        case GenerationMode::kPoetry:
            RunPoetry();
            break;
        case GenerationMode::kCombination:
            RunCombination();
            break;
        case GenerationMode::kNickname:
            RunNickname();
            break;
        case GenerationMode::kEnglish:
            RunEnglish();
            break;
    }
}

NameCheck GenerationEngine::CheckInputs() {
    NameCheck check = CheckTypedName(NamePart::kSurname, inputs_.surname, db_);
    if (check.accepted() && inputs_.mode == GenerationMode::kEnglish)
        check = CheckTypedName(NamePart::kGivenName, inputs_.english_given, db_);
    const GenerationCharSetting& generation_char = inputs_.generation_char;
    if (check.accepted() && generation_char.kind != GenerationCharKind::kNone) {
        const bool second = generation_char.kind == GenerationCharKind::kSecond;
        check = CheckTypedName(NamePart::kCharacter,
                               second ? generation_char.second : generation_char.third, db_);
    }
    return check;
}

void GenerationEngine::EndRun() {
    Change([&] {
        if (waiting_box_open_) host_.CloseWaitingBox();
        for (Control control : ControlsEnabledAtEnd())
            host_.SetEnabled(control, true);
    });
    waiting_box_open_ = false;
}

void GenerationEngine::CloseWaitingBox() {
    if (!waiting_box_open_) return;
    if (Change([&] { host_.CloseWaitingBox(); })) waiting_box_open_ = false;
}

bool GenerationEngine::ShowMessage(const std::string& text, const std::string& title,
                                   MessageIcon icon) {
    // A message waits until answered; a window host also lets a stop end
    // the wait, and the run then ends right after it.
    if (!control_.Checkpoint()) return false;
    host_.ShowMessage(text, title, icon);
    return control_.Checkpoint();
}

bool GenerationEngine::ForBoy() const {
    return inputs_.sex == "男"_gbk;
}

const std::string& GenerationEngine::SexPool() const {
    return ForBoy() ? MalePool() : FemalePool();
}

std::vector<std::string> GenerationEngine::ShuffledPool(size_t size) {
    std::vector<std::string> pool = SplitCharacters(SexPool());
    ShuffleTexts(pool, random_);
    if (size != 0 && pool.size() > size) pool.resize(size);
    for (std::string& c : SplitCharacters(inputs_.surname))
        pool.push_back(std::move(c));
    return pool;
}

int GenerationEngine::AddPoolEntry(const std::string& entry, bool* known) {
    CharInfo info = LoadCharInfo(db_, entry);
    *known = info.known();
    table_.Add(std::move(info));
    return table_.FirstIndexOf(entry);
}

bool GenerationEngine::BuildStandardCandidates(const std::vector<std::string>& pool,
                                               CandidatePlan& plan) {
    if (name_length_ == 1 && !ShowMessage("一字名数理得分较低,所以软件自动降低评分标准!"_gbk,
                                          "提示"_gbk, MessageIcon::kInformation))
        return false;

    std::vector<int> known_entries, all_entries;
    for (const std::string& entry : pool) {
        if (!control_.Checkpoint()) return false;
        bool known = false;
        int record = AddPoolEntry(entry, &known);
        all_entries.push_back(record);
        if (known) known_entries.push_back(record);
    }

    const GenerationCharSetting& setting = inputs_.generation_char;
    if (name_length_ == 1) {
        plan.blocks.push_back(CandidatePlan::Cross{known_entries, {kNoCharacter}});
    } else if (setting.kind == GenerationCharKind::kNone) {
        plan.blocks.push_back(CandidatePlan::Cross{known_entries, all_entries});
    } else {
        // The fixed character is no pool entry: it gets a record of its own
        // at the end of the table and is never paired with itself.
        bool second = setting.kind == GenerationCharKind::kSecond;
        bool known = false;
        int fixed = AddPoolEntry(second ? setting.second : setting.third, &known);
        if (second)
            plan.blocks.push_back(CandidatePlan::Cross{{fixed}, known_entries});
        else
            plan.blocks.push_back(CandidatePlan::Cross{known_entries, {fixed}});
    }
    return true;
}

bool GenerationEngine::FillScoredList(const CandidatePlan& full_plan,
                                      const FillSettings& settings) {
    CandidateScorer scorer(table_, luck_, inputs_.surname);
    CandidateQuality quality(*lexicon_, table_, inputs_.surname);
    const CandidateRating rating(*order_tables_, table_,
                                 ForBoy() ? SexFeel::kMale : SexFeel::kFemale);
    stats_.candidates = full_plan.Count();
    // A name holding an unsuitable character would never be listed: with the
    // filter on such candidates are not even scored, which keeps the runs
    // that stop when full from scoring a fifth more candidates.
    const CandidatePlan plan =
        inputs_.avoid_unsuitable
            ? full_plan.Without([&](int record) { return quality.IsUnsuitable(record); })
            : full_plan;
    stats_.removed = stats_.candidates - plan.Count();
    const int row_count = settings.placeholder_rows > 0 ? settings.placeholder_rows
                                                        : static_cast<int>(stats_.candidates);
    if (!Change([&] { host_.InsertPlaceholderRows(settings.list, row_count); })) return false;

    std::vector<NameCandidate> rows;
    // Room for every row the list can take, so that 100 000 rows are not
    // moved again and again while the vector grows.
    rows.reserve(std::min(static_cast<size_t>(row_count), plan.Count()));
    RowHandOver hand_over;
    // Hands the rows accepted since the last hand-over to the window; the
    // first row of the run also closes the waiting box and enables pausing.
    auto hand = [&] {
        const bool first = hand_over.handed == 0;
        std::span<const NameCandidate> batch(rows.begin() + static_cast<long>(hand_over.handed),
                                             rows.end());
        bool changed = Change([&] {
            host_.FillRows(settings.list, static_cast<int>(hand_over.handed), batch);
            if (first && settings.first_row_enables) {
                if (waiting_box_open_) host_.CloseWaitingBox();
                host_.SetEnabled(*settings.first_row_enables, true);
            }
        });
        if (first && settings.first_row_enables) waiting_box_open_ = false;
        hand_over.Handed(rows.size());
        return changed;
    };

    bool stopped = false;
    size_t visited = 0, removed_by_sound = 0;
    plan.ForEach([&](int first, int second) {
        if (!control_.Checkpoint() ||
            (++visited % RowHandOver::kClockEvery == 0 && hand_over.Due(rows.size()) && !hand())) {
            stopped = true;
            return false;
        }
        if (scorer.ContainsSurname(first, second)) return true;
        ++stats_.scored;
        int score = scorer.Score(first, second);
        if (score < settings.threshold) return true;
        NameSound sound = quality.Judge(first, second);
        if (sound.unsuitable && inputs_.avoid_unsuitable) {
            ++removed_by_sound;
            return true;
        }
        NameCandidate row = scorer.Describe(first, second, score);
        row.quality = rating.Rate(first, second, sound);
        row.sound = std::move(sound);
        row.number = static_cast<int>(rows.size()) + 1;
        rows.push_back(std::move(row));
        if (hand_over.Due(rows.size()) && !hand()) {
            stopped = true;
            return false;
        }
        // Every placeholder but the last in use: the list is full.
        return !(settings.stop_when_full && static_cast<int>(rows.size()) + 1 == row_count);
    });
    if (stopped || (rows.size() > hand_over.handed && !hand())) return false;

    stats_.rows = rows.size();
    stats_.removed_by_sound = removed_by_sound;
    OrderList(rows, inputs_.surname.size(), random_);
    Renumber(rows);
    return Change([&] {
        host_.RemoveRowsFrom(settings.list, static_cast<int>(stats_.rows));
        host_.ShowSortedRows(settings.list, std::move(rows));
    });
}

}  // namespace qinghe
