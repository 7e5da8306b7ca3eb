#include "quality/quality_lexicon.h"

#include <algorithm>

#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

constexpr unsigned kSoundBits = 10;  // Mandarin has about 410 toneless spellings
constexpr unsigned kSyllableBits = kSoundBits + 3;
constexpr std::uint32_t kFirstCode = 0x8000;
constexpr std::uint32_t kCodeCount = 0x8000;

// The GBK code of a two-byte character less 0x8000, or -1.
int CodeIndex(std::string_view character) {
    if (character.size() != 2 || static_cast<unsigned char>(character[0]) < 0x81) return -1;
    return static_cast<int>(static_cast<unsigned char>(character[0]) * 256u +
                            static_cast<unsigned char>(character[1]) - kFirstCode);
}

// Fibonacci hashing: the keys are packed syllable numbers, and the golden
// ratio spreads their high bits over the table.
std::uint64_t Hash(std::uint64_t key) {
    return (key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

void QualityLexicon::SoundIndex::Finish() {
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    size_t keys = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        keys += i == 0 || entries[i].first != entries[i - 1].first;
    unsigned bits = 4;
    while ((size_t{1} << bits) < 2 * keys)  // at most half full
        ++bits;
    shift = 64 - bits;
    slots.assign(size_t{1} << bits, Slot{});
    seen.assign(std::max<size_t>(1, (size_t{1} << bits) * 4 / 64), 0);  // 8 bits per key
    words.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        words.push_back(entries[i].second);
        if (i > 0 && entries[i].first == entries[i - 1].first) continue;
        const std::uint64_t key = entries[i].first;
        size_t count = 1;
        while (i + count < entries.size() && entries[i + count].first == key)
            ++count;
        size_t slot = Hash(key) >> shift;
        while (slots[slot].key != 0)
            slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = {key, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(count)};
        const size_t bit = Hash(key) % (seen.size() * 64);
        seen[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    entries.clear();
    entries.shrink_to_fit();
}

std::span<const std::uint32_t> QualityLexicon::SoundIndex::Find(std::uint64_t key) const {
    if (slots.empty()) return {};
    const std::uint64_t hash = Hash(key);
    const size_t bit = hash % (seen.size() * 64);
    if ((seen[bit / 64] >> (bit % 64) & 1) == 0) return {};
    for (size_t slot = hash >> shift; slots[slot].key != 0; slot = (slot + 1) & (slots.size() - 1))
        if (slots[slot].key == key)
            return std::span<const std::uint32_t>(words).subspan(slots[slot].begin,
                                                                 slots[slot].count);
    return {};
}

std::uint64_t QualityLexicon::Key(std::span<const Syllable> syllables, bool toned) {
    std::uint64_t key = syllables.size();
    for (const Syllable& s : syllables)
        key = (key << kSyllableBits) | (std::uint64_t{s.sound} << 3) | (toned ? s.tone : 0u);
    return key;
}

std::uint16_t QualityLexicon::SoundOf(std::string_view spelling) {
    auto it = sounds_.find(std::string(spelling));
    if (it != sounds_.end()) return it->second;
    if (spellings_.size() >= (1u << kSoundBits)) return 0;
    auto sound = static_cast<std::uint16_t>(spellings_.size());
    spellings_.emplace_back(spelling);
    parts_.push_back(SplitSpelling(spelling));
    sounds_.emplace(std::string(spelling), sound);
    return sound;
}

bool QualityLexicon::ParseReading(std::string_view reading, std::vector<Syllable>* syllables) {
    syllables->clear();
    for (std::string_view text : Split(reading, ' ')) {
        std::string_view spelling;
        int tone = 0;
        if (!ParseNumberedSyllable(text, &spelling, &tone)) return false;
        syllables->push_back({SoundOf(spelling), static_cast<std::uint8_t>(tone)});
        if (!syllables->back().known()) return false;
    }
    return !syllables->empty();
}

void QualityLexicon::AddWord(const std::string& text, const std::string& category,
                             std::string_view readings, long frequency) {
    const auto index = static_cast<std::uint32_t>(words_.size());
    words_.push_back({text, category});
    std::vector<Syllable> syllables;
    for (std::string_view reading : Split(readings, '|')) {
        if (!ParseReading(reading, &syllables) || syllables.size() < 2 || syllables.size() > 3)
            continue;
        if (!category.empty()) {
            toneless_.entries.emplace_back(Key(syllables, false), index);
            continue;
        }
        if (frequency >= kFrequentWordMinFrequency && syllables.size() == 2)
            frequent_.entries.emplace_back(Key(syllables, false), index);
        // A neutral tone is a weakened full tone: a name that says the
        // syllable in any tone still sounds like the word (东西 dōng xi).
        std::vector<size_t> neutral;
        for (size_t i = 0; i < syllables.size(); ++i)
            if (syllables[i].tone == 5) neutral.push_back(i);
        const size_t variants = size_t{1} << (2 * neutral.size());
        for (size_t v = 0; v < variants; ++v) {
            std::vector<Syllable> variant = syllables;
            for (size_t k = 0; k < neutral.size(); ++k)
                variant[neutral[k]].tone = static_cast<std::uint8_t>((v >> (2 * k)) % 4 + 1);
            toned_.entries.emplace_back(Key(variant, true), index);
        }
        if (!neutral.empty()) toned_.entries.emplace_back(Key(syllables, true), index);
    }
}

std::shared_ptr<const QualityLexicon> QualityLexicon::FromRows(const Rows& rows) {
    auto lexicon = std::make_shared<QualityLexicon>();
    QualityLexicon& l = *lexicon;
    l.char_readings_.assign(kCodeCount, Syllable{});
    l.char_unsuitable_.assign(kCodeCount, 0);
    std::vector<Syllable> syllables;
    for (const auto& [character, reading] : rows.characters) {
        int code = CodeIndex(character);
        if (code >= 0 && l.ParseReading(reading, &syllables) && syllables.size() == 1)
            l.char_readings_[static_cast<size_t>(code)] = syllables.front();
    }
    for (const auto& [surname, reading] : rows.surnames)
        if (l.ParseReading(reading, &syllables)) l.surnames_[surname] = syllables;
    for (const Rows::Listed& listed : rows.unsuitable) {
        int code = CodeIndex(listed.text);
        if (listed.readings.empty() && code >= 0) {
            auto found = std::find(l.categories_.begin(), l.categories_.end(), listed.category);
            if (found == l.categories_.end() && l.categories_.size() < 255)
                found = l.categories_.insert(l.categories_.end(), listed.category);
            l.char_unsuitable_[static_cast<size_t>(code)] =
                static_cast<std::uint8_t>(found - l.categories_.begin() + 1);
        } else if (!listed.readings.empty()) {
            l.AddWord(listed.text, listed.category.empty() ? "?" : listed.category,
                      listed.readings);
        }
    }
    for (const Rows::Word& word : rows.common_words)
        l.AddWord(word.text, "", word.readings, word.frequency);
    l.toned_.Finish();
    l.toneless_.Finish();
    l.frequent_.Finish();
    return lexicon;
}

namespace {

using Rows = QualityLexicon::Rows;

// The usual reading of each character: 拼音1 is the toneless spelling (ü as
// v), the tone is the mark 拼音2 carries.
void ReadCharacters(RecordSet chars, Rows& rows) {
    for (bool has = chars.HasRow(); has; has = chars.MoveNext()) {
        std::string plain = chars.GetText(1);
        if (plain.empty()) continue;
        plain += static_cast<char>('0' + ToneOfMarkedGbk(chars.GetText(2)));
        rows.characters.emplace_back(chars.GetText(0), std::move(plain));
    }
}

void ReadSurnames(RecordSet surnames, Rows& rows) {
    for (bool has = surnames.HasRow(); has; has = surnames.MoveNext())
        rows.surnames.emplace_back(surnames.GetText(0), surnames.GetText(1));
}

void ReadUnsuitable(RecordSet unsuitable, Rows& rows) {
    static const std::string kWord = "词"_gbk;
    for (bool has = unsuitable.HasRow(); has; has = unsuitable.MoveNext()) {
        const bool word = unsuitable.GetText(0) == kWord;
        rows.unsuitable.push_back({unsuitable.GetText(1), unsuitable.GetText(2),
                                   word ? unsuitable.GetText(3) : std::string()});
    }
}

void ReadCommonWords(RecordSet common, Rows& rows) {
    for (bool has = common.HasRow(); has; has = common.MoveNext())
        rows.common_words.push_back({common.GetText(0), common.GetText(1), common.GetInt(2)});
}

const char* const kCharacters = "select 汉字, 拼音1, 拼音2 from QH_CNWord";
const char* const kSurnames = "select 姓, 拼音 from QH_姓氏读音";
const char* const kUnsuitable = "select 类型, 字词, 类别, 拼音 from QH_不宜用字";
const char* const kCommonWords = "select 词, 拼音, 词频 from QH_常用词";

// " where <column> in (?, ?, …)" for `count` values.
std::string WhereIn(std::string_view column, size_t count) {
    std::string where = " where " + std::string(column) + " in (";
    for (size_t i = 0; i < count; ++i)
        where += i == 0 ? "?" : ", ?";
    return where + ")";
}

// The toneless spellings of numbered readings ("shan4 dan1|dan4" → shan, dan).
void AddSpellings(std::string_view readings, std::vector<std::string>& spellings) {
    for (std::string_view reading : Split(readings, '|'))
        for (std::string_view syllable : Split(reading, ' ')) {
            while (!syllable.empty() && syllable.back() >= '0' && syllable.back() <= '9')
                syllable.remove_suffix(1);
            if (!syllable.empty() &&
                std::find(spellings.begin(), spellings.end(), syllable) == spellings.end())
                spellings.emplace_back(syllable);
        }
}

}  // namespace

std::shared_ptr<const QualityLexicon> QualityLexicon::Load(DbObject& db) {
    Rows rows;
    ReadCharacters(db.Query(Utf8ToGbk(kCharacters)), rows);
    ReadSurnames(db.Query(Utf8ToGbk(kSurnames)), rows);
    ReadUnsuitable(db.Query(Utf8ToGbk(kUnsuitable)), rows);
    ReadCommonWords(db.Query(Utf8ToGbk(kCommonWords)), rows);
    return FromRows(rows);
}

std::shared_ptr<const QualityLexicon> QualityLexicon::LoadFor(DbObject& db,
                                                              std::string_view surname,
                                                              std::string_view given) {
    Rows rows;
    std::vector<SqlValue> characters;
    for (std::string& c : SplitCharacters(std::string(surname) + std::string(given)))
        characters.emplace_back(std::move(c));
    ReadCharacters(
        db.Query(Utf8ToGbk(kCharacters) + WhereIn("汉字"_gbk, characters.size()), characters),
        rows);
    ReadSurnames(db.Query(Utf8ToGbk(kSurnames) + " where 姓 = ?"_gbk, {std::string(surname)}),
                 rows);
    ReadUnsuitable(db.Query(Utf8ToGbk(kUnsuitable)), rows);  // short, and words match by text too

    // A word can only be heard in the name if its first syllable is spelled
    // as one of the name's: only words holding one of those spellings are read.
    std::vector<std::string> spellings;
    for (const auto& [character, reading] : rows.characters)
        AddSpellings(reading, spellings);
    for (const auto& [name, reading] : rows.surnames)
        AddSpellings(reading, spellings);
    if (!spellings.empty()) {
        std::string where = " where ";
        std::vector<SqlValue> patterns;
        for (const std::string& spelling : spellings) {
            where += patterns.empty() ? "拼音 like ?"_gbk : " or "_gbk + "拼音 like ?"_gbk;
            patterns.emplace_back("%" + spelling + "%");
        }
        ReadCommonWords(db.Query(Utf8ToGbk(kCommonWords) + where, patterns), rows);
    }
    return FromRows(rows);
}

Syllable QualityLexicon::ReadingOf(std::string_view character) const {
    int code = CodeIndex(character);
    return code < 0 || char_readings_.empty() ? Syllable{}
                                              : char_readings_[static_cast<size_t>(code)];
}

std::vector<Syllable> QualityLexicon::SurnameReading(std::string_view surname) const {
    auto it = surnames_.find(std::string(surname));
    if (it != surnames_.end()) return it->second;
    std::vector<Syllable> syllables;
    for (const std::string& c : SplitCharacters(surname))
        syllables.push_back(ReadingOf(c));
    return syllables;
}

bool QualityLexicon::IsUnsuitableCharacter(std::string_view character) const {
    int code = CodeIndex(character);
    return code >= 0 && !char_unsuitable_.empty() &&
           char_unsuitable_[static_cast<size_t>(code)] != 0;
}

std::string QualityLexicon::CategoryOfCharacter(std::string_view character) const {
    int code = CodeIndex(character);
    if (code < 0 || char_unsuitable_.empty()) return {};
    std::uint8_t category = char_unsuitable_[static_cast<size_t>(code)];
    return category == 0 ? std::string() : categories_[category - 1u];
}

std::span<const std::uint32_t> QualityLexicon::WordsReadAs(
    std::span<const Syllable> syllables) const {
    return toned_.Find(Key(syllables, true));
}

std::span<const std::uint32_t> QualityLexicon::FrequentWordsSoundingLike(
    std::span<const Syllable> syllables) const {
    return frequent_.Find(Key(syllables, false));
}

std::span<const std::uint32_t> QualityLexicon::UnsuitableWordsSoundingLike(
    std::span<const Syllable> syllables) const {
    return toneless_.Find(Key(syllables, false));
}

}  // namespace qinghe
