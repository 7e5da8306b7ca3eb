// The documented rule the luck words of the numerology tables follow.
//
// Three talents: the verdict of the commonly published tables
// (numerology/three_talents_verdicts.tsv) mapped onto the program's five
// words — 大吉 → 大吉; 中吉, 吉 → 吉; 吉多于凶, 吉凶参半 → 中; 凶多于吉 → 凶;
// 大凶 → 大凶.
// The 81 numbers: the traditional three levels (numerology/
// eighty_one_levels.tsv) — 吉 singled out as 上上 → 大吉, other 吉 → 吉,
// 半吉 → 中, 凶 → 凶, 凶 singled out as 最凶 → 大凶.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace namedata {

struct LuckReference {
    std::map<std::string, std::string> three_talents;  // key such as 木火土 → word
    std::map<int, std::string> numbers;                // 1..81 → word
};

// Reads both reference files of `numerology_dir`; throws BuildError naming
// the file and line of a verdict or level the rule does not know.
LuckReference LoadLuckReference(const std::filesystem::path& numerology_dir);

// The verdict words a three-talents text may use ("吉凶参半", "大凶" …) must
// agree with the key's word; returns the first phrase that does not, or "".
std::string ConflictingVerdictPhrase(const std::string& word, const std::string& text);

}  // namespace namedata
