// Rating a full name: the luck words of its five grids and of its
// three-talents key, weighted into a score out of 100.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "numerology/char_table.h"
#include "numerology/five_grids.h"
#include "numerology/luck_tables.h"

namespace qinghe {

struct NameScore {
    int score = 0;            // 0..100, TruncatedScore of `value`
    float value = 0.0f;       // WeightedScore
    FiveGrids grids;          // with 简体笔划 and 五行
    std::string grids_text;   // 天格,人格,地格,总格,外格, e.g. 8,19,21,28,10
    std::string talents_key;  // e.g. 金水木
};

// The elements of 天格, 人格 and 地格 joined, each by its last digit.
std::string ThreeTalentsKey(const FiveGrids& grids);
std::string GridsText(const FiveGrids& grids);

// The score rule, the one place it is computed: the factors of the luck
// words of 天格, 人格, 地格, 总格, 外格 and the three talents, weighted 5, 30,
// 20, 20, 10 and 15. The score starts at 0 and, for each in that order,
// becomes the single-precision rounding of (score + factor × weight), the
// product taken in double precision. The verdict of a report is read from
// this value; lists show it truncated (TruncatedScore). Every single-precision
// factor lies slightly above its decimal value, so the truncation equals the
// exact decimal sum truncated.
inline float WeightedScore(float heaven, float person, float earth, float total, float outer,
                           float talents) {
    const float factors[6] = {heaven, person, earth, total, outer, talents};
    constexpr double kWeights[6] = {5, 30, 20, 20, 10, 15};
    float score = 0.0f;
    for (int i = 0; i < 6; ++i)
        score = static_cast<float>(static_cast<double>(score) +
                                   static_cast<double>(factors[i]) * kWeights[i]);
    return score;
}
// The integer score 0..100 of a list row: truncated toward zero.
inline int TruncatedScore(float score) {
    return static_cast<int>(score);
}

// The truncated scores of every combination of the six luck classes, made
// once from WeightedScore, so that a run scoring millions of candidates
// reads one byte per candidate instead of redoing six dependent roundings.
class ScoreTable {
  public:
    static const ScoreTable& Instance();
    int Score(LuckClass heaven, LuckClass person, LuckClass earth, LuckClass total, LuckClass outer,
              LuckClass talents) const {
        int index = 0;
        for (LuckClass luck : {heaven, person, earth, total, outer, talents})
            index = index * kLuckClasses + static_cast<int>(luck);
        return scores_[static_cast<size_t>(index)];
    }

  private:
    ScoreTable();
    std::array<std::uint8_t, 15625> scores_{};  // kLuckClasses to the sixth
};

// Characters not in the table count as the grids describe (0 strokes).
NameScore ScoreName(const CharTable& table, const LuckTables& luck, std::string_view surname,
                    std::string_view given);

// The luck word of the surname's 天格 alone ("" when the number has no row).
const std::string& HeavenGridLuck(const CharTable& table, const LuckTables& luck,
                                  std::string_view surname);

}  // namespace qinghe
