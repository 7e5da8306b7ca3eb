#include "quality/name_sound.h"

#include <algorithm>

#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// Longest name judged: a two-character surname and a two-character given name.
constexpr size_t kMaxChars = 4;

bool WrittenAs(std::span<const SpokenChar> window, const std::string& word) {
    size_t at = 0;
    for (const SpokenChar& c : window) {
        if (word.compare(at, c.text.size(), c.text) != 0) return false;
        at += c.text.size();
    }
    return at == word.size();
}

std::string Pair(const SpokenChar& a, const SpokenChar& b) {
    std::string text(a.text);
    text += b.text;
    return text;
}

}  // namespace

const std::string& TierWord(SoundTier tier) {
    static const std::string kWords[] = {"佳"_gbk, "可"_gbk, "欠佳"_gbk};
    return kWords[static_cast<size_t>(tier)];
}

std::string TonePattern(const NameSound& sound) {
    std::string pattern;
    for (size_t i = 0; i < sound.syllables && i < sound.tones.size(); ++i)
        pattern += LevelOfTone(sound.tones[i]);
    return pattern;
}

std::string FindingText(const SoundFinding& f) {
    static const std::string kQuoteOpen = "“"_gbk, kQuoteClose = "”"_gbk;
    static const std::string kParenOpen = "（"_gbk, kParenClose = "）"_gbk;
    auto quoted = [&](const std::string& text) { return kQuoteOpen + text + kQuoteClose; };
    auto category = [&] { return kParenOpen + f.category + kParenClose; };
    switch (f.kind) {
        case SoundFinding::kUnknownReading:
            return "读音不详："_gbk + f.text;
        case SoundFinding::kSameTone:
            return "三字同调"_gbk;
        case SoundFinding::kSameInitial:
            return "声母相同："_gbk + f.text;
        case SoundFinding::kSameFinal:
            return "韵母相同："_gbk + f.text;
        case SoundFinding::kReadsAs:
            return "读如"_gbk + quoted(f.text);
        case SoundFinding::kNearTo:
            return "近音"_gbk + quoted(f.text);
        case SoundFinding::kSoundsUnsuitable:
            return "谐音"_gbk + quoted(f.text) + category();
        case SoundFinding::kHoldsUnsuitable:
            return "含"_gbk + quoted(f.text) + category();
        case SoundFinding::kUnsuitableCharacter:
            return "不宜用字"_gbk + quoted(f.text) + category();
    }
    return {};
}

std::vector<std::string> SoundsLike(const NameSound& sound) {
    std::vector<std::string> words;
    for (const SoundFinding& f : sound.findings) {
        const bool word = f.kind == SoundFinding::kReadsAs || f.kind == SoundFinding::kNearTo ||
                          f.kind == SoundFinding::kSoundsUnsuitable ||
                          f.kind == SoundFinding::kHoldsUnsuitable;
        if (word && std::find(words.begin(), words.end(), f.text) == words.end())
            words.push_back(f.text);
    }
    return words;
}

std::string SoundColumnText(const NameSound& sound) {
    if (!sound.judged) return {};
    static const std::string kColon = "："_gbk, kComma = "、"_gbk;
    std::string text = TierWord(sound.tier);
    for (size_t i = 0; i < sound.findings.size(); ++i)
        text += (i == 0 ? kColon : kComma) + FindingText(sound.findings[i]);
    return text;
}

void AddFindingsEndingAt(const QualityLexicon& lexicon, std::span<const SpokenChar> name,
                         size_t end, std::vector<SoundFinding>& findings) {
    if (end >= name.size() || end >= kMaxChars) return;
    auto note = [&](SoundFinding finding) {
        if (findings.capacity() == 0) findings.reserve(4);  // most names have a few at most
        findings.push_back(std::move(finding));
    };
    auto noted = [&](const std::string& word) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const SoundFinding& f) { return f.text == word; });
    };
    const SpokenChar& last = name[end];
    if (!last.syllable.known()) note({SoundFinding::kUnknownReading, std::string(last.text), {}});

    // Three syllables in a row of one tone are flat (张息熙, 刘澄澄).
    if (end >= 2) {
        const int tone = last.syllable.known() ? last.syllable.tone : 0;
        const bool same = tone >= 1 && tone <= 4 && name[end - 1].syllable.tone == tone &&
                          name[end - 2].syllable.tone == tone && name[end - 1].syllable.known() &&
                          name[end - 2].syllable.known();
        if (same && std::none_of(findings.begin(), findings.end(), [](const SoundFinding& f) {
                return f.kind == SoundFinding::kSameTone;
            }))
            note({SoundFinding::kSameTone, {}, {}});
    }

    // Neighbours with the same initial or final are hard to say (刘霖). A
    // doubled character (婷婷) is a chosen style, and a compound surname's
    // own two syllables cannot be changed.
    if (end >= 1) {
        const SpokenChar& before = name[end - 1];
        if (before.syllable.known() && last.syllable.known() && before.text != last.text &&
            !last.surname) {
            const SyllableParts& pa = lexicon.Parts(before.syllable.sound);
            const SyllableParts& pb = lexicon.Parts(last.syllable.sound);
            if (!pa.initial.empty() && pa.initial == pb.initial)
                note({SoundFinding::kSameInitial, Pair(before, last), {}});
            if (pa.final_sound == pb.final_sound)
                note({SoundFinding::kSameFinal, Pair(before, last), {}});
        }
    }

    // The windows of two or three syllables ending here, the surname
    // included; the surname's own syllables are never judged.
    if (!last.surname) {
        std::array<Syllable, 3> heard_syllables{};
        for (size_t length = 2; length <= 3 && length <= end + 1; ++length) {
            std::span<const SpokenChar> window = name.subspan(end + 1 - length, length);
            for (size_t i = 0; i < length; ++i)
                heard_syllables[i] = window[i].syllable;
            std::span<const Syllable> heard(heard_syllables.data(), length);
            for (std::uint32_t index : lexicon.UnsuitableWordsSoundingLike(heard)) {
                const LexiconWord& word = lexicon.word(index);
                note({WrittenAs(window, word.text) ? SoundFinding::kHoldsUnsuitable
                                                   : SoundFinding::kSoundsUnsuitable,
                      word.text, word.category});
            }
            for (std::uint32_t index : lexicon.WordsReadAs(heard)) {
                const LexiconWord& word = lexicon.word(index);
                // The word itself written the same way (思齐) is no sound-alike.
                if (WrittenAs(window, word.text) || noted(word.text)) continue;
                note({SoundFinding::kReadsAs, word.text, {}});
            }
            // Within the given name the most frequent words are heard in
            // other tones too (凤慰 ~ 风味); with the surname that would
            // catch half of all names (李翔 ~ 理想 is a name, not a joke).
            if (length != 2 || window[0].surname) continue;
            for (std::uint32_t index : lexicon.FrequentWordsSoundingLike(heard)) {
                const LexiconWord& word = lexicon.word(index);
                if (WrittenAs(window, word.text) || noted(word.text)) continue;
                note({SoundFinding::kNearTo, word.text, {}});
            }
        }
    }

    if (last.unsuitable)
        note({SoundFinding::kUnsuitableCharacter, std::string(last.text),
              lexicon.CategoryOfCharacter(last.text)});
}

void SummariseSound(std::span<const SpokenChar> name, NameSound& sound) {
    sound.judged = true;
    sound.syllables = static_cast<std::uint8_t>(std::min(name.size(), kMaxChars));
    for (size_t i = 0; i < sound.syllables; ++i)
        sound.tones[i] = name[i].syllable.known() ? name[i].syllable.tone : 0;
    // A flat run of tones or an unsuitable sound weighs two; every other
    // finding one, and all the words a name reads like together one.
    int trouble = 0;
    bool reads_like_word = false, unknown = false;
    for (const SoundFinding& f : sound.findings) {
        switch (f.kind) {
            case SoundFinding::kUnknownReading:
                unknown = true;
                break;
            case SoundFinding::kSameTone:
                trouble += 2;
                break;
            case SoundFinding::kSameInitial:
            case SoundFinding::kSameFinal:
                ++trouble;
                break;
            case SoundFinding::kReadsAs:
            case SoundFinding::kNearTo:
                reads_like_word = true;
                break;
            case SoundFinding::kSoundsUnsuitable:
            case SoundFinding::kHoldsUnsuitable:
            case SoundFinding::kUnsuitableCharacter:
                sound.unsuitable = true;
                break;
        }
    }
    trouble += reads_like_word ? 1 : 0;
    trouble += sound.unsuitable ? 2 : 0;
    if (unknown) trouble = std::max(trouble, 1);
    sound.tier = trouble == 0   ? SoundTier::kGood
                 : trouble == 1 ? SoundTier::kFair
                                : SoundTier::kPoor;
}

NameSound JudgeSpokenName(const QualityLexicon& lexicon, std::span<const SpokenChar> name) {
    NameSound sound;
    for (size_t end = 0; end < name.size(); ++end)
        AddFindingsEndingAt(lexicon, name, end, sound.findings);
    SummariseSound(name, sound);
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
