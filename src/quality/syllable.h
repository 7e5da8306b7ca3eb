// One spoken syllable of a name, and the two spellings of readings the name
// database holds: numbered ("ji1 bi4", the quality tables) and marked
// (QH_CNWord's 拼音2, GBK).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe {

struct Syllable {
    std::uint16_t sound = 0;  // the toneless spelling's number in the lexicon; 0: no reading
    std::uint8_t tone = 0;    // 1..4, 5 for the neutral tone, 0 unknown
    bool known() const { return sound != 0; }
    bool operator==(const Syllable&) const = default;
};

// "ji1" → spelling "ji", tone 1; "nv3" → "nv", 3. False unless the text is
// lower-case letters followed by one tone digit 1..5.
bool ParseNumberedSyllable(std::string_view text, std::string_view* spelling, int* tone);

// The tone of a GBK reading whose tone mark is one of GBK's pinyin letters
// (ā á ǎ à … ǜ, ń ň): 1..4, or 5 when no letter carries a mark.
int ToneOfMarkedGbk(std::string_view marked);

// The final of a toneless spelling as it sounds: "yang" → "iang",
// "wei" → "uei", "ju" → "v", "si" → "-i", "zhi" → "-hi"; the initial is what comes before
// it ("zh", "j", "" for a vowel start; y and w are no initials).
struct SyllableParts {
    std::string initial;
    std::string final_sound;
};
SyllableParts SplitSpelling(std::string_view spelling);

// 平 for tones 1 and 2, 仄 for 3 and 4, 轻 for the neutral tone, — unknown (GBK).
const std::string& LevelOfTone(int tone);

}  // namespace qinghe
