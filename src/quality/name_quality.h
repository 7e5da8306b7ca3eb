// The name-quality value that orders names of equal score, and its tiers.
//
// The value adds up what a thoughtful parent weighs beyond the numerology:
//
//   each given-name character   A +4, B +1, C −4 (the team's grade; a
//                               character without a grade counts as B)
//   its sex feel                +1 when it is the baby's sex, −6 when it is
//                               the other sex's (磊 in a girl's name, 婷 in a
//                               boy's), 0 for 中
//   the pair value              +0 … +3 (how firmly the classics and the
//                               common words join the two characters)
//   the name in its source      +1 (the classical source's line holds the
//                               two characters side by side: 呦呦鹿鸣)
//   the sound (音律)            佳 +1, 可 0, 欠佳 −2
//   reads like an ordinary word −3 (机构, 风味: the name is heard as it)
//
// A one-character given name has no pair and no source; its character
// counts twice. The value then falls into one of four tiers (kTiers): names
// of equal score are listed tier by tier, in random order within a tier.
#pragma once

#include <cstdint>
#include <string>

#include "quality/character_grade.h"
#include "quality/name_sound.h"

namespace qinghe {

struct NameQualityInputs {
    int length = 2;                // characters of the given name, 1 or 2
    CharacterGrade first, second;  // second only for two characters
    // The sex of the baby (kMale or kFemale); kNeutral weighs no feel.
    SexFeel wanted = SexFeel::kNeutral;
    int pair_value = 0;
    bool name_in_source = false;
    SoundTier sound = SoundTier::kGood;
    bool reads_like_word = false;
};

int NameQualityValue(const NameQualityInputs& in);

// Tier 0 (best) … kTiers − 1. Two characters: 0 from 11 (two A characters in
// a good sound that the classics join, such as 思齐 or 晨曦, or that both
// have the baby's sex: 玥婷 for a girl, 浩宇 for a boy), 1 from 9 (two A
// characters in a good sound: 雅涵, 子轩; an A and a B the classics join
// firmly), 2 from 5, 3 below (two B characters, a character of the other
// sex's feel, a C character). One character: 0 from 10 (an A character of
// the baby's sex), 1 from 8 (an A character), 2 from 3, 3 below.
inline constexpr int kTiers = 4;
std::uint8_t NameQualityTier(int value, int length);

// What a listed row carries: the value, its tier and the classical source
// as the list shows it (GBK, empty for none).
struct NameQuality {
    int value = 0;
    std::uint8_t tier = 0;
    std::string source;

    bool operator==(const NameQuality&) const = default;
};

// Whether a judged sound holds a finding that the name reads like, or is
// heard near to, an ordinary word.
bool ReadsLikeWord(const NameSound& sound);

}  // namespace qinghe
