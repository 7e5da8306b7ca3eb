// The full numerological analysis of one name, as its report page shows it:
// every character's forms, pinyin, strokes and element, the five grids with
// the texts of the 81 numbers, the three talents with their texts, the score,
// the verdict and the classical source of a two-character given name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "db/db_object.h"
#include "numerology/five_grids.h"
#include "quality/name_sound.h"

namespace qinghe {

// One character place of the name. A place the name does not have (the second
// character of a one-character surname or given name) holds 0 and empty
// texts; so does a character the character table does not know, apart from
// its simplified form.
struct AnalysedCharacter {
    std::string simplified;   // the character as typed
    std::string traditional;  // 繁体
    std::string pinyin;       // 拼音2, with tone marks
    int simplified_strokes = 0;
    int kangxi_strokes = 0;  // the count the grids use
    std::string element;     // 金 木 水 火 土

    bool operator==(const AnalysedCharacter&) const = default;
};

enum GridPlace { kHeavenGrid, kPersonGrid, kEarthGrid, kTotalGrid, kOuterGrid, kGridPlaces };
// 天格, 人格, 地格, 总格, 外格 (GBK).
const std::string& GridName(int place);

// A grid number with its row of the 81 numbers. A number without a row (above
// 81, say) reads summary "()", the four labels alone as detail, and no luck.
struct GridReading {
    int number = 0;
    std::string element;  // of the number's last digit
    std::string luck;     // 吉凶, e.g. 大吉
    std::string summary;  // 解释一(解释三)
    std::string detail;  // 解释二 and 基业, 家庭, 健康, 含义 after labels, joined by <BR>
    std::string hints;   // 数理暗示, each "|" made a <BR>
};

struct TalentsReading {
    std::string key;      // e.g. 金水木
    std::string luck;     // 吉凶
    std::string summary;  // 解释一
    std::string detail;   // the twelve aspects, numbered, joined by <BR>
    std::string on_basis, on_success, on_relations, on_character;  // the four influences
};

// All texts are GBK; the database's texts carry <BR> markup and are meant to
// go into the page unchanged.
struct NameAnalysis {
    std::string surname, given;  // as analysed
    int surname_length = 0;      // characters used: 1 or 2 (0 for an empty surname)
    int given_length = 0;
    // Surname 1, surname 2, given 1, given 2.
    std::array<AnalysedCharacter, 4> characters;
    FiveGrids grids;  // the numbers, 简体笔划 (simplified_total) and 五行 (elements)
    std::array<GridReading, kGridPlaces> readings;  // by GridPlace
    TalentsReading talents;
    float score = 0.0f;     // single precision, before truncation
    int integer_score = 0;  // truncated toward zero: the score lists show
    std::string verdict;    // one paragraph chosen by the score's band
    NameSound sound;  // how the full name sounds (音律); not judged without the quality tables
    // 出处 of a two-character given name as the lists show it
    // ("出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。"), empty for none.
    std::string source;
};

// Analyses surname + given name from the name database. Every call builds a
// fresh record, so nothing of an earlier name survives. Look-ups that fail
// read as empty texts and 0. A one-character surname "于" counts its
// simplified strokes as its Kangxi strokes. Only the first two characters of
// either part are used; callers refuse longer input before (CheckNameToRate).
// The sound is judged with the rows of the quality tables this name can meet.
NameAnalysis AnalyseName(DbObject& db, std::string_view surname, std::string_view given);

// The verdict paragraph of a score: bands 90, 80, 70 and 60, a bound being met
// when score − bound ≥ −0.0000001.
const std::string& VerdictOf(float score);

}  // namespace qinghe
