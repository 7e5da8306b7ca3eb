#include "quality/name_sound.h"

#include <algorithm>
#include <array>

#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// Longest name judged: a two-character surname and a two-character given name.
constexpr size_t kMaxChars = 4;

struct Texts {
    std::string same_tone = "三字同调"_gbk;
    std::string same_initial = "声母相同："_gbk;
    std::string same_final = "韵母相同："_gbk;
    std::string reads_as = "读如"_gbk;
    std::string near_to = "近音"_gbk;
    std::string sounds_like = "谐音"_gbk;
    std::string holds = "含"_gbk;
    std::string unsuitable_char = "不宜用字"_gbk;
    std::string unknown = "读音不详："_gbk;
    std::string open_quote = "“"_gbk, close_quote = "”"_gbk;
    std::string open_paren = "（"_gbk, close_paren = "）"_gbk;
    std::string colon = "："_gbk, separator = "、"_gbk;
};

const Texts& T() {
    static const Texts kTexts;
    return kTexts;
}

std::string Quoted(std::string_view text) {
    return T().open_quote + std::string(text) + T().close_quote;
}

bool SameCharacter(const SpokenChar& a, const SpokenChar& b) {
    return a.text == b.text;
}

bool WrittenAs(std::span<const SpokenChar> window, const std::string& word) {
    size_t at = 0;
    for (const SpokenChar& c : window) {
        if (word.compare(at, c.text.size(), c.text) != 0) return false;
        at += c.text.size();
    }
    return at == word.size();
}

void AddSoundsLike(NameSound& sound, const std::string& word) {
    if (std::find(sound.sounds_like.begin(), sound.sounds_like.end(), word) ==
        sound.sounds_like.end())
        sound.sounds_like.push_back(word);
}

}  // namespace

const std::string& TierWord(SoundTier tier) {
    static const std::string kWords[] = {"佳"_gbk, "可"_gbk, "欠佳"_gbk};
    return kWords[static_cast<size_t>(tier)];
}

std::string SoundColumnText(const NameSound& sound) {
    if (!sound.judged) return {};
    std::string text = TierWord(sound.tier);
    for (size_t i = 0; i < sound.findings.size(); ++i)
        text += (i == 0 ? T().colon : T().separator) + sound.findings[i];
    return text;
}

NameSound JudgeSpokenName(const QualityLexicon& lexicon, std::span<const SpokenChar> name) {
    NameSound sound;
    sound.judged = true;
    if (name.size() > kMaxChars) name = name.first(kMaxChars);
    const size_t n = name.size();
    std::array<Syllable, kMaxChars> syllables{};
    int trouble = 0;
    for (size_t i = 0; i < n; ++i) {
        syllables[i] = name[i].syllable;
        sound.tones += LevelOfTone(syllables[i].tone);
        if (!syllables[i].known()) {
            sound.findings.push_back(T().unknown + std::string(name[i].text));
            trouble = std::max(trouble, 1);
        }
    }

    // Three syllables in a row of one tone are flat (张息熙, 刘澄澄).
    for (size_t i = 0; i + 2 < n; ++i) {
        const int tone = syllables[i].tone;
        if (tone >= 1 && tone <= 4 && syllables[i + 1].tone == tone &&
            syllables[i + 2].tone == tone) {
            sound.findings.push_back(T().same_tone);
            trouble += 2;
            break;
        }
    }

    // Neighbours with the same initial or final are hard to say (刘霖). A
    // doubled character (婷婷) is a chosen style, and a compound surname's
    // own two syllables cannot be changed.
    for (size_t i = 0; i + 1 < n; ++i) {
        const SpokenChar& a = name[i];
        const SpokenChar& b = name[i + 1];
        if (!syllables[i].known() || !syllables[i + 1].known() || SameCharacter(a, b) ||
            (a.surname && b.surname))
            continue;
        const SyllableParts& pa = lexicon.Parts(syllables[i].sound);
        const SyllableParts& pb = lexicon.Parts(syllables[i + 1].sound);
        const std::string pair = std::string(a.text) + std::string(b.text);
        if (!pa.initial.empty() && pa.initial == pb.initial) {
            sound.findings.push_back(T().same_initial + pair);
            ++trouble;
        }
        if (pa.final_sound == pb.final_sound) {
            sound.findings.push_back(T().same_final + pair);
            ++trouble;
        }
    }

    // Every window of two or three syllables that reaches into the given
    // name, the surname included.
    bool reads_like_word = false;
    for (size_t length = 2; length <= 3; ++length) {
        for (size_t i = 0; i + length <= n; ++i) {
            std::span<const SpokenChar> window = name.subspan(i, length);
            if (std::all_of(window.begin(), window.end(),
                            [](const SpokenChar& c) { return c.surname; }))
                continue;
            std::span<const Syllable> heard(syllables.data() + i, length);
            for (std::uint32_t index : lexicon.UnsuitableWordsSoundingLike(heard)) {
                const LexiconWord& word = lexicon.word(index);
                const bool itself = WrittenAs(window, word.text);
                sound.findings.push_back((itself ? T().holds : T().sounds_like) +
                                         Quoted(word.text) + T().open_paren + word.category +
                                         T().close_paren);
                AddSoundsLike(sound, word.text);
                sound.unsuitable = true;
            }
            for (std::uint32_t index : lexicon.WordsReadAs(heard)) {
                const LexiconWord& word = lexicon.word(index);
                // The word itself written the same way (思齐) is no sound-alike.
                if (WrittenAs(window, word.text)) continue;
                sound.findings.push_back(T().reads_as + Quoted(word.text));
                AddSoundsLike(sound, word.text);
                reads_like_word = true;
            }
            // Within the given name the most frequent words are heard in
            // other tones too (凤慰 ~ 风味); with the surname that would
            // catch half of all names (李想 ~ 理想 is a name, not a joke).
            if (length != 2 || window[0].surname) continue;
            for (std::uint32_t index : lexicon.FrequentWordsSoundingLike(heard)) {
                const LexiconWord& word = lexicon.word(index);
                if (WrittenAs(window, word.text) ||
                    std::find(sound.sounds_like.begin(), sound.sounds_like.end(), word.text) !=
                        sound.sounds_like.end())
                    continue;
                sound.findings.push_back(T().near_to + Quoted(word.text));
                AddSoundsLike(sound, word.text);
                reads_like_word = true;
            }
        }
    }
    if (reads_like_word) ++trouble;

    for (size_t i = 0; i < n; ++i) {
        if (!name[i].unsuitable) continue;
        sound.findings.push_back(T().unsuitable_char + Quoted(name[i].text) + T().open_paren +
                                 lexicon.CategoryOfCharacter(name[i].text) + T().close_paren);
        sound.unsuitable = true;
    }
    if (sound.unsuitable) trouble += 2;
    sound.tier = trouble == 0   ? SoundTier::kGood
                 : trouble == 1 ? SoundTier::kFair
                                : SoundTier::kPoor;
    return sound;
}

NameSound JudgeName(const QualityLexicon& lexicon, std::string_view surname,
                    std::string_view given) {
    std::vector<std::string> surname_chars = SplitCharacters(surname);
    std::vector<std::string> given_chars = SplitCharacters(given);
    std::vector<Syllable> surname_reading = lexicon.SurnameReading(surname);
    std::vector<SpokenChar> name;
    for (size_t i = 0; i < surname_chars.size(); ++i)
        name.push_back({surname_chars[i],
                        i < surname_reading.size() ? surname_reading[i] : Syllable{}, true, false});
    for (const std::string& c : given_chars)
        name.push_back({c, lexicon.ReadingOf(c), false, lexicon.IsUnsuitableCharacter(c)});
    return JudgeSpokenName(lexicon, name);
}

}  // namespace qinghe
