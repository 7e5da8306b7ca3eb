// The name-quality value and its tiers: what the grades, the sex feel, the
// pair, the source and the sound add up to.
#include <gtest/gtest.h>

#include "quality/name_quality.h"

namespace qinghe {
namespace {

constexpr CharacterGrade kAFemale{Grade::kA, SexFeel::kFemale};
constexpr CharacterGrade kAMale{Grade::kA, SexFeel::kMale};
constexpr CharacterGrade kANeutral{Grade::kA, SexFeel::kNeutral};
constexpr CharacterGrade kBNeutral{Grade::kB, SexFeel::kNeutral};
constexpr CharacterGrade kCNeutral{Grade::kC, SexFeel::kNeutral};

TEST(NameQualityTest, ValuesAndTiersOfTwoCharacterNames) {
    struct Case {
        const char* what;
        NameQualityInputs in;
        int value;
        int tier;
    };
    auto two = [](CharacterGrade a, CharacterGrade b, SexFeel wanted, int pair, bool source,
                  SoundTier sound, bool word = false) {
        NameQualityInputs in;
        in.first = a;
        in.second = b;
        in.wanted = wanted;
        in.pair_value = pair;
        in.name_in_source = source;
        in.sound = sound;
        in.reads_like_word = word;
        return in;
    };
    const SexFeel girl = SexFeel::kFemale, boy = SexFeel::kMale;
    const Case cases[] = {
        {"AA, a firm pair standing in its source",
         two(kAFemale, kANeutral, girl, 3, true, SoundTier::kGood), 14, 0},
        {"AA, a firm pair", two(kAFemale, kANeutral, girl, 2, false, SoundTier::kGood), 12, 0},
        {"AA of the baby's sex", two(kAFemale, kAFemale, girl, 0, false, SoundTier::kGood), 11, 0},
        {"AA, a weak pair", two(kANeutral, kANeutral, girl, 1, false, SoundTier::kGood), 10, 1},
        {"AA standing in a classical line",
         two(kANeutral, kANeutral, girl, 0, true, SoundTier::kGood), 10, 1},
        {"AA without a link", two(kAFemale, kANeutral, girl, 0, false, SoundTier::kGood), 10, 1},
        {"AA, fair sound", two(kANeutral, kANeutral, boy, 0, false, SoundTier::kFair), 8, 2},
        {"AB the classics join firmly, in its source",
         two(kANeutral, kBNeutral, boy, 3, true, SoundTier::kGood), 10, 1},
        {"AB plain", two(kANeutral, kBNeutral, boy, 0, false, SoundTier::kGood), 6, 2},
        {"BB plain", two(kBNeutral, kBNeutral, boy, 0, false, SoundTier::kGood), 3, 3},
        {"BB, poor sound", two(kBNeutral, kBNeutral, boy, 0, false, SoundTier::kPoor), 0, 3},
        {"a male character in a girl's name",
         two(kAFemale, kAMale, girl, 0, false, SoundTier::kGood), 4, 3},
        {"a female character in a boy's name",
         two(kAMale, kAFemale, boy, 3, false, SoundTier::kGood), 7, 2},
        {"reads like an ordinary word",
         two(kANeutral, kANeutral, boy, 0, false, SoundTier::kFair, true), 5, 2},
        {"a C character", two(kCNeutral, kANeutral, boy, 0, false, SoundTier::kGood), 1, 3},
        {"no sex chosen weighs no feel",
         two(kAMale, kAFemale, SexFeel::kNeutral, 0, false, SoundTier::kGood), 9, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameQualityValue(c.in), c.value) << c.what;
        EXPECT_EQ(NameQualityTier(c.value, 2), c.tier) << c.what;
    }
}

TEST(NameQualityTest, OneCharacterNamesCountTheCharacterTwice) {
    NameQualityInputs in;
    in.length = 1;
    in.first = kAFemale;
    in.wanted = SexFeel::kFemale;
    in.pair_value = 3;  // no pair and no source for one character
    in.name_in_source = true;
    EXPECT_EQ(NameQualityValue(in), 11);
    EXPECT_EQ(NameQualityTier(11, 1), 0);
    in.first = kANeutral;
    EXPECT_EQ(NameQualityValue(in), 9);
    EXPECT_EQ(NameQualityTier(9, 1), 1);
    in.first = kAFemale;
    in.wanted = SexFeel::kMale;
    EXPECT_EQ(NameQualityValue(in), -3);
    EXPECT_EQ(NameQualityTier(-3, 1), 3);
    in.first = kBNeutral;
    in.sound = SoundTier::kFair;
    EXPECT_EQ(NameQualityValue(in), 2);
    EXPECT_EQ(NameQualityTier(2, 1), 3);
    EXPECT_EQ(NameQualityTier(3, 1), 2);
}

TEST(NameQualityTest, ReadsLikeWordLooksAtWordFindingsOnly) {
    NameSound sound;
    sound.findings.push_back({SoundFinding::kSameTone, "", ""});
    EXPECT_FALSE(ReadsLikeWord(sound));
    sound.findings.push_back({SoundFinding::kNearTo, "x", ""});
    EXPECT_TRUE(ReadsLikeWord(sound));
}

}  // namespace
}  // namespace qinghe
