#include "reports/name_analysis.h"

#include <algorithm>
#include <vector>

#include "numerology/char_info.h"
#include "numerology/luck_tables.h"
#include "numerology/name_score.h"
#include "quality/classical_source.h"
#include "quality/quality_lexicon.h"
#include "text/gbk_literal.h"
#include "text/gbk_units.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// A character's row of QH_CNWord. It is taken only when the character is
// recognised (an element and a simplified count), as generation requires
// of the characters it uses.
AnalysedCharacter LookUpCharacter(DbObject& db, const std::string& character, bool lone_surname) {
    static const std::string kQuery =
        "select 繁体, 简体笔画数, 繁体笔画数, 拼音2, 五行属性 from QH_CNWord where 汉字=?"_gbk;
    static const std::string kYu = "于"_gbk;
    AnalysedCharacter result;
    result.simplified = character;
    RecordSet row = db.Query(kQuery, {character});
    CharInfo info{character, row.GetInt(1), row.GetInt(2), row.GetText(4)};
    if (info.known()) {
        result.traditional = row.GetText(0);
        result.pinyin = row.GetText(3);
        result.simplified_strokes = info.simplified_strokes;
        // The one-character surname 于 is counted with its simplified strokes.
        result.kangxi_strokes =
            lone_surname && character == kYu ? info.simplified_strokes : info.kangxi_strokes;
        result.element = info.element;
    }
    row.Release();
    return result;
}

GridReading ReadNumber(DbObject& db, int number) {
    static const std::string kQuery =
        "select 吉凶, 解释一, 解释二, 解释三, 基业, 家庭, 健康, 含义, 数理暗示 "
        "from QH_八一灵动数 where Id=?"_gbk;
    static const std::string kFoundation = "<BR>基业:"_gbk, kFamily = "<BR>家庭:"_gbk,
                             kHealth = "<BR>健康:"_gbk, kMeaning = "<BR>含义:"_gbk;
    RecordSet row = db.Query(kQuery, {std::int64_t{number}});
    GridReading reading;
    reading.number = number;
    reading.element = ElementOfNumber(number);
    reading.luck = row.GetText(0);
    reading.summary = row.GetText(1) + "(" + row.GetText(3) + ")";
    reading.detail = row.GetText(2) + kFoundation + row.GetText(4) + kFamily + row.GetText(5) +
                     kHealth + row.GetText(6) + kMeaning + row.GetText(7);
    reading.hints = ReplaceGbkByte(row.GetText(8), '|', "<BR>");
    row.Release();
    return reading;
}

TalentsReading ReadTalents(DbObject& db, const std::string& key) {
    static const std::string kQuery =
        "select 吉凶, 解释一, 总论, 性格, 意志, 事业, 家庭, 婚姻, 子女, 社交, 精神, 财运, "
        "健康, 老运, 对基础运的影响, 对成功运的影响, 对人际关系的影响, 对性格的影响 "
        "from QH_三才配置 where 三才=?"_gbk;
    static const std::array<std::string, 12> kAspects = {
        "1、总论:"_gbk,     "<BR>2、性格:"_gbk,  "<BR>3、意志:"_gbk,  "<BR>4、事业:"_gbk,
        "<BR>5、家庭:"_gbk, "<BR>6、婚姻:"_gbk,  "<BR>7、子女:"_gbk,  "<BR>8、社交:"_gbk,
        "<BR>9、精神:"_gbk, "<BR>10、财运:"_gbk, "<BR>11、健康:"_gbk, "<BR>12、老运:"_gbk};
    RecordSet row = db.Query(kQuery, {key});
    TalentsReading talents;
    talents.key = key;
    talents.luck = row.GetText(0);
    talents.summary = row.GetText(1);
    for (size_t i = 0; i < kAspects.size(); ++i)
        talents.detail += kAspects[i] + row.GetText(static_cast<int>(2 + i));
    talents.on_basis = row.GetText(14);
    talents.on_success = row.GetText(15);
    talents.on_relations = row.GetText(16);
    talents.on_character = row.GetText(17);
    row.Release();
    return talents;
}

}  // namespace

const std::string& GridName(int place) {
    static const std::array<std::string, kGridPlaces> kNames = {"天格"_gbk, "人格"_gbk, "地格"_gbk,
                                                                "总格"_gbk, "外格"_gbk};
    return kNames[static_cast<size_t>(place)];
}

const std::string& VerdictOf(float score) {
    static const std::array<std::string, 5> kVerdicts = {
        "你的名字取得非常棒，如果与命理搭配得当，成功与惊喜将会伴随你的一生。但千万注意不要失去上进心。"_gbk,
        "你的名字取得不错，如果与命理搭配得当，相信它会助你一生顺利的，祝你好运！"_gbk,
        "你的名字可能不太理想，要想赢得成功，必须比别人付出更多的艰辛和汗水。如果有条件，改个名字也未尝不可。"_gbk,
        "你的名字不太好，如果可能的话，不妨尝试改变一下，也许会有事半功倍之效。"_gbk,
        "你的名字很不好！强烈建议你换个名字试试，也许人生会因此而改变的。"_gbk,
    };
    constexpr double kBounds[4] = {90, 80, 70, 60};
    constexpr double kTolerance = 0.0000001;
    for (size_t band = 0; band < 4; ++band)
        if (static_cast<double>(score) - kBounds[band] >= -kTolerance) return kVerdicts[band];
    return kVerdicts[4];
}

NameAnalysis AnalyseName(DbObject& db, std::string_view surname, std::string_view given) {
    NameAnalysis a;
    a.surname = std::string(surname);
    a.given = std::string(given);
    const std::vector<std::string> surname_chars = SplitCharacters(surname);
    const std::vector<std::string> given_chars = SplitCharacters(given);
    a.surname_length = static_cast<int>(std::min<size_t>(surname_chars.size(), 2));
    a.given_length = static_cast<int>(std::min<size_t>(given_chars.size(), 2));

    for (int i = 0; i < a.surname_length; ++i)
        a.characters[static_cast<size_t>(i)] =
            LookUpCharacter(db, surname_chars[static_cast<size_t>(i)], a.surname_length == 1);
    for (int i = 0; i < a.given_length; ++i)
        a.characters[static_cast<size_t>(2 + i)] =
            LookUpCharacter(db, given_chars[static_cast<size_t>(i)], false);

    // The grids by the same rule as every list: the analysed counts stand in
    // for the character records.
    std::array<CharInfo, 4> infos;
    std::array<const CharInfo*, 4> places{};
    for (size_t i = 0; i < 4; ++i) {
        const AnalysedCharacter& c = a.characters[i];
        infos[i] = {c.simplified, c.simplified_strokes, c.kangxi_strokes, c.element};
        places[i] = &infos[i];
    }
    a.grids = GridsOfCharacters(places, a.surname_length == 2, a.given_length == 2);

    const int numbers[kGridPlaces] = {a.grids.heaven, a.grids.person, a.grids.earth, a.grids.total,
                                      a.grids.outer};
    for (int place = 0; place < kGridPlaces; ++place)
        a.readings[static_cast<size_t>(place)] = ReadNumber(db, numbers[place]);
    a.talents = ReadTalents(db, ThreeTalentsKey(a.grids));

    auto factor = [&](int place) {
        return LuckFactor(a.readings[static_cast<size_t>(place)].luck);
    };
    a.score = WeightedScore(factor(kHeavenGrid), factor(kPersonGrid), factor(kEarthGrid),
                            factor(kTotalGrid), factor(kOuterGrid), LuckFactor(a.talents.luck));
    a.integer_score = TruncatedScore(a.score);
    a.verdict = VerdictOf(a.score);
    a.sound = JudgeName(*QualityLexicon::LoadFor(db, surname, given), surname, given);
    if (a.given_length == 2)
        if (std::optional<ClassicalSource> source =
                LookUpSource(db, given_chars[0], given_chars[1]))
            a.source = SourceText(*source);
    return a;
}

}  // namespace qinghe
