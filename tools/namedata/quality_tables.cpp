#include "quality_tables.h"

#include <algorithm>
#include <set>

#include "pinyin_parts.h"
#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

bool AllHanzi(const std::string& text) {
    std::u32string chars = DecodeUtf8(text);
    return std::all_of(chars.begin(), chars.end(),
                       [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

// A word the list tags as a person's name (nr, nrfg, nrt) is a common word
// only when CC-CEDICT also knows it as an ordinary word (谢谢, 明白): names
// such as 志强 or 俊杰 are what a name should sound like, not a finding.
bool IsPersonName(const JiebaWord& word, const Cedict& cedict) {
    return word.tag.rfind("nr", 0) == 0 && cedict.CommonReadings(word.word) == nullptr;
}

}  // namespace

std::vector<std::string> WordReadings(const std::string& word, const Cedict& cedict,
                                      const std::map<std::string, std::string>& char_readings) {
    if (const auto* readings = cedict.CommonReadings(word)) return *readings;
    if (const auto* readings = cedict.NameReadings(word)) return *readings;
    std::vector<std::string> syllables;
    for (const std::string& c : Utf8Characters(word)) {
        auto it = char_readings.find(c);
        if (it == char_readings.end() || it->second.empty()) return {};
        syllables.push_back(it->second);
    }
    return {Joined(syllables, " ")};
}

QualityTables BuildQualityTables(const TeamData& team, const std::vector<CharacterRow>& characters,
                                 const WordSources& words) {
    std::map<std::string, std::string> char_readings;
    for (const CharacterRow& row : characters)
        char_readings[row.hanzi] = NumberedSyllable(row.pinyin_marked);

    QualityTables tables;
    std::set<std::string> unsuitable_words;
    for (const UnsuitableEntry& entry : team.unsuitable) {
        std::string readings;
        if (entry.word) {
            readings = Joined(WordReadings(entry.text, words.cedict, char_readings), "|");
            if (readings.empty())
                throw RowError(team.unsuitable_file, entry.line,
                               "no reading known for " + entry.text);
            unsuitable_words.insert(entry.text);
        }
        tables.unsuitable.push_back(
            {entry.word ? "词" : "字", entry.text, entry.category, entry.reason, readings});
    }

    for (const JiebaWord& word : words.jieba) {
        if (word.frequency < kCommonWordMinFrequency || !AllHanzi(word.word) ||
            IsPersonName(word, words.cedict) || unsuitable_words.count(word.word))
            continue;
        std::vector<std::string> readings = WordReadings(word.word, words.cedict, char_readings);
        if (!readings.empty())
            tables.common_words.push_back({word.word, Joined(readings, "|"), word.frequency});
    }
    std::sort(tables.common_words.begin(), tables.common_words.end(),
              [](const auto& a, const auto& b) {
                  return a.frequency != b.frequency ? a.frequency > b.frequency : a.text < b.text;
              });

    for (const auto& [surname, reading] : team.surname_list)
        tables.surnames.push_back({surname, NumberedReading(reading)});
    return tables;
}

}  // namespace namedata
