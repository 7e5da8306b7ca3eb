// How a full name sounds (音律): its tone pattern (平仄), three syllables of
// one tone, neighbours with the same initial or final, and the words it
// sounds like; plus whether it holds an unsuitable character or sounds like
// an unsuitable word. A verdict 佳 / 可 / 欠佳 sums it up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quality/quality_lexicon.h"
#include "quality/syllable.h"

namespace qinghe {

enum class SoundTier : std::uint8_t { kGood, kFair, kPoor };  // 佳, 可, 欠佳

struct NameSound {
    bool judged = false;  // false: the name was not looked at
    SoundTier tier = SoundTier::kGood;
    bool unsuitable = false;  // an unsuitable character, or sounds like an unsuitable word
    std::string tones;        // "仄平平", one of 平 仄 轻 — per syllable (GBK)
    std::vector<std::string> findings;     // GBK, e.g. "三字同调", "读如“机构”"
    std::vector<std::string> sounds_like;  // the words it sounds like (GBK)

    bool operator==(const NameSound&) const = default;
};

// "佳", "可", "欠佳" (GBK).
const std::string& TierWord(SoundTier tier);
// The list column's text: the verdict, then the findings ("可：读如“机构”");
// empty for a name not judged.
std::string SoundColumnText(const NameSound& sound);

// One character of a full name as the judge sees it.
struct SpokenChar {
    std::string_view text;  // the GBK character
    Syllable syllable;      // the surname's reading as a surname, else the usual reading
    bool surname = false;
    bool unsuitable = false;  // a given-name character on the unsuitable list
};

NameSound JudgeSpokenName(const QualityLexicon& lexicon, std::span<const SpokenChar> name);

// The same for a name typed as text (GBK surname and given name).
NameSound JudgeName(const QualityLexicon& lexicon, std::string_view surname,
                    std::string_view given);

}  // namespace qinghe
