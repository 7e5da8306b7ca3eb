// How a full name sounds (音律): its tone pattern (平仄), three syllables of
// one tone, neighbours with the same initial or final, and the words it
// sounds like; plus whether it holds an unsuitable character or sounds like
// an unsuitable word. A verdict 佳 / 可 / 欠佳 sums it up.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quality/quality_lexicon.h"
#include "quality/syllable.h"

namespace qinghe {

enum class SoundTier : std::uint8_t { kGood, kFair, kPoor };  // 佳, 可, 欠佳

// One thing the judge noticed. Kept as parts, not text: a run judges up to
// 100 000 names and most have nothing to say.
struct SoundFinding {
    enum Kind : std::uint8_t {
        kUnknownReading,       // text: the character
        kSameTone,             // three syllables in a row of one tone
        kSameInitial,          // text: the two characters
        kSameFinal,            // text: the two characters
        kReadsAs,              // text: a common word read exactly so
        kNearTo,               // text: a frequent word read so in other tones
        kSoundsUnsuitable,     // text: an unsuitable word read so (any tones); category
        kHoldsUnsuitable,      // text: an unsuitable word written so; category
        kUnsuitableCharacter,  // text: the character; category
    };
    Kind kind = kSameTone;
    std::string text, category;  // GBK

    bool operator==(const SoundFinding&) const = default;
};

struct NameSound {
    bool judged = false;  // false: the name was not looked at
    SoundTier tier = SoundTier::kGood;
    bool unsuitable = false;  // an unsuitable character, or sounds like an unsuitable word
    std::uint8_t syllables = 0;
    std::array<std::uint8_t, 4> tones{};  // per syllable: 1..4, 5 neutral, 0 unknown
    std::vector<SoundFinding> findings;

    bool operator==(const NameSound&) const = default;
};

// "佳", "可", "欠佳" (GBK).
const std::string& TierWord(SoundTier tier);
// "仄平平": 平 仄 轻 or — per syllable (GBK).
std::string TonePattern(const NameSound& sound);
// A finding as words: "三字同调", "声母相同：刘霖", "读如“礼记”", "近音“机构”",
// "谐音“击毙”（死亡）", "含“谢谢”（谐音）", "不宜用字“贱”（辱骂）" (GBK).
std::string FindingText(const SoundFinding& finding);
// The words the name reads like, sounds near to or sounds like (GBK).
std::vector<std::string> SoundsLike(const NameSound& sound);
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

// The two halves of JudgeSpokenName, for a run that judges many names with
// one start: the findings whose last syllable is name[end] (a neighbour pair,
// a run of three tones, a window of two or three syllables, the character
// itself), appended in the order the judge notes them; and the verdict and
// tone pattern from all findings of a name.
void AddFindingsEndingAt(const QualityLexicon& lexicon, std::span<const SpokenChar> name,
                         size_t end, std::vector<SoundFinding>& findings);
void SummariseSound(std::span<const SpokenChar> name, NameSound& sound);

// The same for a name typed as text (GBK surname and given name).
NameSound JudgeName(const QualityLexicon& lexicon, std::string_view surname,
                    std::string_view given);

}  // namespace qinghe
