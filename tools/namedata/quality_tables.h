// The rows of the tables the name-quality check reads: the unsuitable
// characters and words, the common words a name may sound like, and the
// readings of surnames as surnames. Readings are numbered syllables
// ("ji1 bi4"); a word with several readings lists them joined by "|".
#pragma once

#include <string>
#include <vector>

#include "character_rows.h"
#include "team_data.h"
#include "word_sources.h"

namespace namedata {

// A word of python3-jieba's list counts as common from this frequency on.
// Around 100 the list still holds words every parent knows at once (病危 101,
// 小鸡 120, 亡灵 126, 草莓, 痔疮, 房东); further down it fills with
// segmentation fragments (达式, 上解, 此剧) and rare terms, and at 3 (the
// list's floor) a third of all names would "read like a word". From 100 on
// about 27 000 words of two or three characters remain and about one name in
// eight of a high-score run reads like one of them.
inline constexpr long kCommonWordMinFrequency = 100;

struct QualityTables {
    struct Unsuitable {
        std::string kind, text, category, reason, readings;  // readings only for 词
    };
    struct Word {
        std::string text, readings;
        long frequency = 0;
    };
    struct Surname {
        std::string text, reading;
    };
    std::vector<Unsuitable> unsuitable;
    std::vector<Word> common_words;
    std::vector<Surname> surnames;
};

struct WordSources {
    const std::vector<JiebaWord>& jieba;
    const Cedict& cedict;
};

QualityTables BuildQualityTables(const TeamData& team, const std::vector<CharacterRow>& characters,
                                 const WordSources& words);

// The readings of a word: CC-CEDICT's readings of it as an ordinary word,
// else as a name, else its characters' most frequent readings in a row.
// Empty when a character has no reading.
std::vector<std::string> WordReadings(const std::string& word, const Cedict& cedict,
                                      const std::map<std::string, std::string>& char_readings);

}  // namespace namedata
