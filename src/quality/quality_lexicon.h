// What the name-quality check knows, loaded once per name database: every
// character's usual reading, the surnames' readings as surnames, the
// unsuitable characters, and the common and unsuitable words indexed by the
// sound of their syllables. Look-ups are from memory and never touch SQL, so
// a run can judge every name it lists.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/db_object.h"
#include "quality/syllable.h"

namespace qinghe {

struct LexiconWord {
    std::string text;      // GBK
    std::string category;  // the unsuitable list's 类别 (GBK); empty for a common word
    bool unsuitable() const { return !category.empty(); }
};

class QualityLexicon {
  public:
    // Reads the quality tables and the characters' readings. A database
    // without the quality tables gives a lexicon that finds nothing.
    static std::shared_ptr<const QualityLexicon> Load(DbObject& db);
    // The same, but only what one name can meet: its characters' and
    // surname's readings, the unsuitable list and the common words holding
    // one of its spellings. A report judges one name; reading every word
    // would be most of its time.
    static std::shared_ptr<const QualityLexicon> LoadFor(DbObject& db, std::string_view surname,
                                                         std::string_view given);

    // The usual reading of a GBK character (two bytes); unknown for others.
    Syllable ReadingOf(std::string_view character) const;
    // The readings of a surname as a surname (单 shàn, 尉迟 yù chí); the
    // characters' usual readings for a surname the table does not hold.
    std::vector<Syllable> SurnameReading(std::string_view surname) const;
    bool IsUnsuitableCharacter(std::string_view character) const;
    // The unsuitable list's 类别 of a character, empty when it is not listed.
    std::string CategoryOfCharacter(std::string_view character) const;

    // Common words read exactly as the syllables (a neutral tone of the word
    // matches any tone), and unsuitable words read as them with any tones.
    std::span<const std::uint32_t> WordsReadAs(std::span<const Syllable> syllables) const;
    // The most frequent two-character words read as the two syllables with
    // any tones: 寄构 is heard as 机构 although the tones differ.
    std::span<const std::uint32_t> FrequentWordsSoundingLike(
        std::span<const Syllable> syllables) const;
    std::span<const std::uint32_t> UnsuitableWordsSoundingLike(
        std::span<const Syllable> syllables) const;
    const LexiconWord& word(std::uint32_t index) const { return words_[index]; }

    // The toneless spelling of a sound ("ji"), and its initial and final.
    std::string_view Spelling(std::uint16_t sound) const { return spellings_[sound]; }
    const SyllableParts& Parts(std::uint16_t sound) const { return parts_[sound]; }

    size_t word_count() const { return words_.size(); }

    // For tests and the builder's checks: a lexicon from explicit rows.
    // Readings are numbered syllables; several readings are joined by "|".
    struct Rows {
        std::vector<std::pair<std::string, std::string>> characters;  // GBK character, "ji1"
        std::vector<std::pair<std::string, std::string>> surnames;    // GBK surname, "yu4 chi2"
        // GBK text, its category (empty: a common word; for characters the
        // category is required), readings (words only).
        struct Listed {
            std::string text, category, readings;
        };
        std::vector<Listed> unsuitable;
        struct Word {
            std::string text, readings;  // GBK word, its readings
            long frequency = 0;
        };
        std::vector<Word> common_words;
    };
    // A two-character common word is heard in other tones too from this
    // frequency of python3-jieba's list on (风味 3024, 机构 19209): about
    // 1 700 words, which one given name in twenty sounds like.
    static constexpr long kFrequentWordMinFrequency = 3000;
    static std::shared_ptr<const QualityLexicon> FromRows(const Rows& rows);

  private:
    // The words of one index by the key of their syllables: an open-address
    // table of each key's range of words, and a bit per hash in front of it
    // that answers most look-ups (names that sound like no word) from the
    // cache.
    struct SoundIndex {
        struct Slot {
            std::uint64_t key = 0;  // 0: empty (a key holds its length)
            std::uint32_t begin = 0, count = 0;
        };
        std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;  // while building
        std::vector<std::uint32_t> words;
        std::vector<Slot> slots;
        std::vector<std::uint64_t> seen;  // one bit per hash value
        unsigned shift = 64;
        void Finish();
        std::span<const std::uint32_t> Find(std::uint64_t key) const;
    };

    std::uint16_t SoundOf(std::string_view spelling);
    bool ParseReading(std::string_view reading, std::vector<Syllable>* syllables);
    void AddWord(const std::string& text, const std::string& category, std::string_view readings,
                 long frequency = 0);
    static std::uint64_t Key(std::span<const Syllable> syllables, bool toned);

    std::vector<std::string> spellings_{""};
    std::vector<SyllableParts> parts_{SyllableParts{}};
    std::unordered_map<std::string, std::uint16_t> sounds_;
    std::vector<Syllable> char_readings_;        // by GBK code - 0x8000
    std::vector<std::uint8_t> char_unsuitable_;  // by GBK code - 0x8000; category index + 1
    std::vector<std::string> categories_;
    std::unordered_map<std::string, std::vector<Syllable>> surnames_;
    std::vector<LexiconWord> words_;
    SoundIndex toned_, toneless_, frequent_;
};

}  // namespace qinghe
