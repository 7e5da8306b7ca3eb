#include "luck_rules.h"

#include <utility>

#include "source_files.h"

namespace namedata {
namespace {

const std::pair<const char*, const char*> kVerdictWords[] = {
    {"大吉", "大吉"},   {"中吉", "吉"},     {"吉", "吉"},     {"吉多于凶", "中"},
    {"吉凶参半", "中"}, {"凶多于吉", "凶"}, {"大凶", "大凶"},
};

std::string WordOfVerdict(const std::string& verdict) {
    for (const auto& [name, word] : kVerdictWords)
        if (verdict == name) return word;
    return "";
}

std::string WordOfLevel(const std::string& level, const std::string& degree) {
    if (level == "吉" && degree.empty()) return "吉";
    if (level == "吉" && degree == "上上") return "大吉";
    if (level == "半吉" && degree.empty()) return "中";
    if (level == "凶" && degree.empty()) return "凶";
    if (level == "凶" && degree == "最凶") return "大凶";
    return "";
}

}  // namespace

LuckReference LoadLuckReference(const std::filesystem::path& numerology_dir) {
    LuckReference reference;
    const auto verdicts = numerology_dir / "three_talents_verdicts.tsv";
    for (const TsvRow& row : ReadTsv(verdicts, {"三才", "通行判断"})) {
        std::string word = WordOfVerdict(row[1]);
        if (word.empty()) throw RowError(verdicts, row, "not a verdict of the tables: " + row[1]);
        if (!reference.three_talents.emplace(row[0], word).second)
            throw RowError(verdicts, row, "a second row for " + row[0]);
    }
    if (reference.three_talents.size() != 125)
        throw BuildError(verdicts.string() + ": expected the 125 keys");

    const auto levels = numerology_dir / "eighty_one_levels.tsv";
    int expected = 1;
    for (const TsvRow& row : ReadTsv(levels, {"Id", "通行判断", "程度"})) {
        if (row[0] != std::to_string(expected))
            throw RowError(levels, row, "expected the Id " + std::to_string(expected));
        std::string word = WordOfLevel(row[1], row[2]);
        if (word.empty()) throw RowError(levels, row, "unknown level " + row[1] + " " + row[2]);
        reference.numbers[expected++] = word;
    }
    if (reference.numbers.size() != 81) throw BuildError(levels.string() + ": expected 81 numbers");
    return reference;
}

std::string ConflictingVerdictPhrase(const std::string& word, const std::string& text) {
    // Longest first, so that 大吉 inside 吉多于凶 is not read as its own phrase.
    std::string rest = text;
    for (const char* phrase : {"吉多于凶", "吉凶参半", "凶多于吉", "大吉", "大凶"}) {
        if (rest.find(phrase) == std::string::npos) continue;
        if (WordOfVerdict(phrase) != word) return phrase;
        for (size_t at; (at = rest.find(phrase)) != std::string::npos;)
            rest.replace(at, std::string(phrase).size(), "|");
    }
    return "";
}

}  // namespace namedata
