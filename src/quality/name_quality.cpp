#include "quality/name_quality.h"

#include <algorithm>

namespace qinghe {
namespace {

int CharacterPoints(const CharacterGrade& c, SexFeel wanted) {
    const int points = c.grade == Grade::kA ? 4 : c.grade == Grade::kB ? 1 : -4;
    if (wanted == SexFeel::kNeutral || c.sex == SexFeel::kNeutral) return points;
    return c.sex == wanted ? points + 1 : points - 6;
}

}  // namespace

int NameQualityValue(const NameQualityInputs& in) {
    int value = 0;
    if (in.length == 1) {
        value = 2 * CharacterPoints(in.first, in.wanted);
    } else {
        value = CharacterPoints(in.first, in.wanted) + CharacterPoints(in.second, in.wanted) +
                std::clamp(in.pair_value, 0, 3) + (in.name_in_source ? 1 : 0);
    }
    value += in.sound == SoundTier::kGood ? 1 : in.sound == SoundTier::kPoor ? -2 : 0;
    if (in.reads_like_word) value -= 3;
    return value;
}

std::uint8_t NameQualityTier(int value, int length) {
    static constexpr int kTwo[kTiers - 1] = {11, 9, 5};
    static constexpr int kOne[kTiers - 1] = {10, 8, 3};
    const int* bounds = length == 1 ? kOne : kTwo;
    std::uint8_t tier = 0;
    while (tier < kTiers - 1 && value < bounds[tier])
        ++tier;
    return tier;
}

bool ReadsLikeWord(const NameSound& sound) {
    return std::any_of(sound.findings.begin(), sound.findings.end(), [](const SoundFinding& f) {
        return f.kind == SoundFinding::kReadsAs || f.kind == SoundFinding::kNearTo;
    });
}

}  // namespace qinghe
