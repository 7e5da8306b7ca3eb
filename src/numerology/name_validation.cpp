#include "numerology/name_validation.h"

#include "numerology/char_info.h"
#include "text/code_points.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// What each part allows and how its refusals read (UTF-8 here, GBK when shown).
struct PartRules {
    size_t max_characters;
    const char* empty;
    const char* too_long;
    const char* space;
    const char* control;
    const char* malformed;
    const char* character_prefix;  // before "“X”不是汉字"
};

const PartRules& RulesOf(NamePart part) {
    static const PartRules kSurname{2,
                                    "请输入姓氏",
                                    "姓氏最多两个汉字",
                                    "姓氏中不能有空格",
                                    "姓氏中有控制字符",
                                    "姓氏中有无效的文字编码",
                                    "姓氏中的"};
    static const PartRules kGiven{2,
                                  "请输入名字",
                                  "名字最多两个汉字",
                                  "名字中不能有空格",
                                  "名字中有控制字符",
                                  "名字中有无效的文字编码",
                                  "名字中的"};
    static const PartRules kCharacter{1,
                                      "请输入一个汉字",
                                      "只能输入一个汉字",
                                      "不能输入空格",
                                      "输入中有控制字符",
                                      "输入中有无效的文字编码",
                                      ""};
    switch (part) {
        case NamePart::kSurname:
            return kSurname;
        case NamePart::kGivenName:
            return kGiven;
        case NamePart::kCharacter:
            break;
    }
    return kCharacter;
}

NameCheck Refuse(NameRefusal refusal, const char* utf8) {
    return {refusal, Utf8ToGbk(utf8)};
}

// "姓氏中的“L”不是汉字"; `shown` is GBK, or ASCII such as "U+1F600".
NameCheck RefuseCharacter(NameRefusal refusal, const PartRules& rules, const std::string& shown,
                          bool quoted) {
    const char* tail = refusal == NameRefusal::kNotInTable ? "不在字库中" : "不是汉字";
    std::string message = Utf8ToGbk(rules.character_prefix);
    message += quoted ? "“"_gbk + shown + "”"_gbk : shown;
    message += Utf8ToGbk(tail);
    return {refusal, std::move(message)};
}

// The check of one character that starts at gbk[pos]; its length in *length.
// Accepted characters are Chinese in shape; whether the table knows them is
// asked later, once the whole text has passed.
NameCheck CheckCharacterAt(std::string_view gbk, size_t pos, const PartRules& rules,
                           size_t* length) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    *length = 1;
    if (lead == ' ') return Refuse(NameRefusal::kSpace, rules.space);
    if (lead < 0x20 || lead == 0x7F) return Refuse(NameRefusal::kControl, rules.control);
    if (lead < kFirstGbkLeadByte)  // ASCII, or 0x80, the euro sign
        return RefuseCharacter(NameRefusal::kNotChinese, rules, std::string(1, gbk[pos]), true);
    *length = CharacterLengthAt(gbk, pos);
    if (*length != 2) return Refuse(NameRefusal::kMalformed, rules.malformed);
    const std::string pair(gbk.substr(pos, 2));
    const std::u16string unicode = GbkToUtf16(pair);
    if (unicode.size() != 1 || unicode[0] == u'\uFFFD')
        return Refuse(NameRefusal::kMalformed, rules.malformed);
    if (!IsChineseCharacter(unicode[0]))
        return RefuseCharacter(NameRefusal::kNotChinese, rules, pair, true);
    return {};
}

}  // namespace

KnowsCharacter KnownInCharacterTable(DbObject& db) {
    return [&db](const std::string& character) { return LoadCharInfo(db, character).known(); };
}

NameCheck CheckTypedName(NamePart part, std::string_view gbk, const KnowsCharacter& knows) {
    return CheckTypedName(part, StrictGbk{std::string(gbk)}, knows);
}

NameCheck CheckTypedName(NamePart part, const StrictGbk& typed, const KnowsCharacter& knows) {
    const PartRules& rules = RulesOf(part);
    const std::string& gbk = typed.gbk;
    if (gbk.empty() && typed.ok()) return Refuse(NameRefusal::kEmpty, rules.empty);

    // Shapes first, in text order, stopping at the first character too many:
    // a surname of 128 KB is refused at its third character.
    std::vector<std::string> characters;
    for (size_t pos = 0, length = 0; pos < gbk.size(); pos += length) {
        if (characters.size() == rules.max_characters)
            return Refuse(NameRefusal::kTooLong, rules.too_long);
        NameCheck check = CheckCharacterAt(gbk, pos, rules, &length);
        if (!check.accepted()) return check;
        characters.emplace_back(gbk.substr(pos, length));
    }
    // What the border could not convert comes after the converted part.
    if (!typed.ok() && characters.size() == rules.max_characters)
        return Refuse(NameRefusal::kTooLong, rules.too_long);
    if (typed.refused != 0) {
        const NameRefusal refusal =
            IsChineseCharacter(typed.refused) ? NameRefusal::kNotInTable : NameRefusal::kNotChinese;
        return RefuseCharacter(refusal, rules, CodePointName(typed.refused), false);
    }
    if (typed.malformed) return Refuse(NameRefusal::kMalformed, rules.malformed);

    for (const std::string& character : characters)
        if (!knows(character))
            return RefuseCharacter(NameRefusal::kNotInTable, rules, character, true);
    return {};
}

NameCheck CheckTypedName(NamePart part, std::string_view gbk, DbObject& db) {
    return CheckTypedName(part, StrictGbk{std::string(gbk)}, db);
}

NameCheck CheckTypedName(NamePart part, const StrictGbk& typed, DbObject& db) {
    NameCheck check = CheckTypedName(part, typed, KnownInCharacterTable(db));
    // Asked after the look-ups, which waited for a load under way.
    if (check.refusal == NameRefusal::kNotInTable && !db.IsOpen())
        return Refuse(NameRefusal::kNoTable, "名字数据库未能载入，无法查对汉字");
    return check;
}

}  // namespace qinghe
