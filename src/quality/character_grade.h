// The team's judgement of a naming character (data/name_chars.tsv): a grade
// and the sex a parent today feels in it.
#pragma once

#include <cstdint>
#include <string>

namespace qinghe {

// A a good, current name character; B usable (dated, plain or rare); C unfit.
enum class Grade : std::uint8_t { kA, kB, kC };
// 男, 女, 中 (neither).
enum class SexFeel : std::uint8_t { kMale, kFemale, kNeutral };

// A character without a row — one a parent ticks in a poem, say — counts as
// B and 中.
struct CharacterGrade {
    Grade grade = Grade::kB;
    SexFeel sex = SexFeel::kNeutral;

    bool operator==(const CharacterGrade&) const = default;
};

// From the table's texts "A"/"B"/"C" and "男"/"女"/"中" (GBK); other texts
// give B and 中.
CharacterGrade ParseCharacterGrade(const std::string& grade, const std::string& sex);

}  // namespace qinghe
