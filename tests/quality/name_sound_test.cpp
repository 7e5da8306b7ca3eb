// The sound of a full name and whether it is unsuitable, on a small lexicon.
#include "quality/name_sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "quality/quality_fixture.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

using Kind = SoundFinding::Kind;

NameSound Judge(const char* surname, const char* given) {
    static const auto lexicon = test::SmallLexicon();
    return JudgeName(*lexicon, Utf8ToGbk(surname), Utf8ToGbk(given));
}

std::vector<Kind> Kinds(const NameSound& sound) {
    std::vector<Kind> kinds;
    for (const SoundFinding& f : sound.findings)
        kinds.push_back(f.kind);
    return kinds;
}

bool Has(const NameSound& sound, Kind kind) {
    auto kinds = Kinds(sound);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string Text(const NameSound& sound) {
    return GbkToUtf8(SoundColumnText(sound));
}

TEST(UnsuitableNameTest, NamesThatMustBeRemoved) {
    struct Case {
        const char* surname;
        const char* given;
        Kind why;
    };
    const Case cases[] = {
        {"李", "贱明", Kind::kUnsuitableCharacter},  // a listed character
        {"李", "寄必", Kind::kSoundsUnsuitable},     // 击毙 written with other characters
        {"李", "击毙", Kind::kHoldsUnsuitable},      // the listed word itself
        {"陈", "小及", Kind::kSoundsUnsuitable},     // 小鸡 in another tone
        {"杜", "梓藤", Kind::kSoundsUnsuitable},     // a joke made with the surname
        {"欧阳", "寄必", Kind::kSoundsUnsuitable},   // a compound surname, the word in the name
        {"欧阳", "伟", Kind::kSoundsUnsuitable},     // the compound surname's last syllable
    };
    for (const Case& c : cases) {
        NameSound sound = Judge(c.surname, c.given);
        EXPECT_TRUE(sound.unsuitable) << c.surname << c.given << " " << Text(sound);
        EXPECT_TRUE(Has(sound, c.why)) << c.surname << c.given << " " << Text(sound);
        EXPECT_EQ(sound.tier, SoundTier::kPoor) << c.surname << c.given;
    }
}

TEST(UnsuitableNameTest, NearMissesThatMustStay) {
    struct Case {
        const char* surname;
        const char* given;
    };
    const Case cases[] = {
        {"李", "思齐"},  // a common word written the same way is no sound-alike
        {"姬", "明碧"},  // ji … bi: the listed sound split by another syllable
        {"汪", "西安"},  // wang xi an: the letters of wang xian, not its syllables
        {"李", "贤明"},  // 贤 shares its radical with the listed 贱
        {"欧", "阳"},    // 欧 阳 are two characters here, not the listed word's
    };
    for (const Case& c : cases) {
        NameSound sound = Judge(c.surname, c.given);
        EXPECT_FALSE(sound.unsuitable) << c.surname << c.given << " " << Text(sound);
        EXPECT_FALSE(Has(sound, Kind::kReadsAs)) << c.surname << c.given << " " << Text(sound);
    }
}

TEST(NameSoundTest, TonePatternsAndFindings) {
    struct Case {
        const char* surname;
        const char* given;
        const char* tones;
        const char* text;
    };
    const Case cases[] = {
        // 单 as a surname is shàn, not the usual dān.
        {"单", "明", "仄平", "佳"},
        {"李", "思齐", "仄平平", "佳"},
        {"张", "息熙", "平平平", "欠佳：三字同调、声母相同：息熙、韵母相同：息熙"},
        // The doubled character is a style; the surname beside it is not.
        {"刘", "霖霖", "平平平", "欠佳：声母相同：刘霖、三字同调"},
        {"王", "婷婷", "平平平", "欠佳：三字同调"},
        {"王", "凤慰", "平仄仄", "可：近音“风味”"},
        // 东西 ends in a neutral tone, which any tone of 熙 matches.
        {"王", "东熙", "平平平", "可：读如“东西”"},
        {"李", "寄必", "仄仄仄",
         "欠佳：韵母相同：李寄、读如“礼记”、韵母相同：寄必、谐音“击毙”（死亡）"},
        {"李", "么", "仄轻", "佳"},
        // A character without a reading shows "—" and is said so.
        {"李", "丞明", "仄—平", "可：读音不详：丞"},
        {"欧阳", "华", "平平平", "佳"},
    };
    for (const Case& c : cases) {
        NameSound sound = Judge(c.surname, c.given);
        EXPECT_EQ(GbkToUtf8(TonePattern(sound)), c.tones) << c.surname << c.given;
        EXPECT_EQ(Text(sound), c.text) << c.surname << c.given;
    }
}

TEST(NameSoundTest, WordsTheNameSoundsLike) {
    NameSound sound = Judge("李", "寄必");
    std::vector<std::string> words;
    for (const std::string& word : SoundsLike(sound))
        words.push_back(GbkToUtf8(word));
    EXPECT_EQ(words, (std::vector<std::string>{"礼记", "击毙"}));
}

TEST(NameSoundTest, UnjudgedAndEmptyNames) {
    EXPECT_EQ(SoundColumnText(NameSound{}), "");
    NameSound empty = Judge("", "");
    EXPECT_TRUE(empty.judged);
    EXPECT_EQ(empty.tier, SoundTier::kGood);
    NameSound long_name = Judge("欧阳", "明华明");  // longer than any name: judged to four
    EXPECT_EQ(long_name.syllables, 4);
}

TEST(NameSoundTest, AnEmptyLexiconFindsNothingButUnknownReadings) {
    auto lexicon = QualityLexicon::FromRows({});
    NameSound sound = JudgeName(*lexicon, Utf8ToGbk("李"), Utf8ToGbk("明"));
    EXPECT_FALSE(sound.unsuitable);
    EXPECT_EQ(GbkToUtf8(TonePattern(sound)), "——");
    EXPECT_EQ(sound.tier, SoundTier::kFair);
}

}  // namespace
}  // namespace qinghe
