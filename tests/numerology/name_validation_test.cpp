#include "numerology/name_validation.h"

#include <gtest/gtest.h>

#include <set>

#include "support/fixture_database.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

// The characters of the fixture database's character table.
KnowsCharacter FixtureTable() {
    static const std::set<std::string> kKnown = [] {
        std::set<std::string> known;
        for (const test::FixtureChar& c : test::FixtureDatabase::DefaultChars())
            known.insert(Utf8ToGbk(c.hanzi));
        return known;
    }();
    return [](const std::string& c) { return kKnown.count(c) > 0; };
}

struct Case {
    const char* what;
    NamePart part;
    std::string typed_utf8;  // as the terminal hands it over
    NameRefusal refusal;
    const char* message;  // UTF-8, "" when accepted
};

TEST(NameValidationTest, TypedNamesAreAcceptedOrRefusedWithOneLine) {
    const Case cases[] = {
        {"one character", NamePart::kSurname, "李", NameRefusal::kNone, ""},
        {"compound surname", NamePart::kSurname, "欧阳", NameRefusal::kNone, ""},
        {"two-character given name", NamePart::kGivenName, "志强", NameRefusal::kNone, ""},
        {"Latin letters", NamePart::kSurname, "Li", NameRefusal::kNotChinese,
         "姓氏中的“L”不是汉字"},
        {"Latin after a character", NamePart::kGivenName, "志Q", NameRefusal::kNotChinese,
         "名字中的“Q”不是汉字"},
        {"digits", NamePart::kGivenName, "7", NameRefusal::kNotChinese, "名字中的“7”不是汉字"},
        {"brace after a character", NamePart::kSurname, "李{", NameRefusal::kNotChinese,
         "姓氏中的“{”不是汉字"},
        {"tilde before a character", NamePart::kSurname, "~李", NameRefusal::kNotChinese,
         "姓氏中的“~”不是汉字"},
        {"full-width comma", NamePart::kGivenName, "志，", NameRefusal::kNotChinese,
         "名字中的“，”不是汉字"},
        {"euro sign (GBK 0x80)", NamePart::kSurname, "€", NameRefusal::kNotChinese,
         "姓氏中的“€”不是汉字"},
        {"emoji", NamePart::kSurname, "😀", NameRefusal::kNotChinese, "姓氏中的U+1F600不是汉字"},
        {"Korean syllable", NamePart::kGivenName, "志한", NameRefusal::kNotChinese,
         "名字中的U+D55C不是汉字"},
        {"character GBK lacks", NamePart::kSurname, "𠀀", NameRefusal::kNotInTable,
         "姓氏中的U+20000不在字库中"},
        {"character outside the table", NamePart::kSurname, "赵", NameRefusal::kNotInTable,
         "姓氏中的“赵”不在字库中"},
        {"second character outside the table", NamePart::kGivenName, "志刚",
         NameRefusal::kNotInTable, "名字中的“刚”不在字库中"},
        {"〇, a character but not in the table", NamePart::kGivenName, "〇",
         NameRefusal::kNotInTable, "名字中的“〇”不在字库中"},
        {"three-character surname", NamePart::kSurname, "欧阳李", NameRefusal::kTooLong,
         "姓氏最多两个汉字"},
        {"five characters", NamePart::kGivenName, "志强明华李", NameRefusal::kTooLong,
         "名字最多两个汉字"},
        {"two characters then an emoji", NamePart::kSurname, "欧阳😀", NameRefusal::kTooLong,
         "姓氏最多两个汉字"},
        {"empty surname", NamePart::kSurname, "", NameRefusal::kEmpty, "请输入姓氏"},
        {"empty given name", NamePart::kGivenName, "", NameRefusal::kEmpty, "请输入名字"},
        {"space inside", NamePart::kSurname, "欧 阳", NameRefusal::kSpace, "姓氏中不能有空格"},
        {"leading space", NamePart::kGivenName, " 志", NameRefusal::kSpace, "名字中不能有空格"},
        {"tab", NamePart::kSurname, "\t李", NameRefusal::kControl, "姓氏中有控制字符"},
        {"DEL", NamePart::kSurname, "\x7F李", NameRefusal::kControl, "姓氏中有控制字符"},
        {"invalid UTF-8", NamePart::kSurname, "李\xFF", NameRefusal::kMalformed,
         "姓氏中有无效的文字编码"},
        {"UTF-8 cut off", NamePart::kGivenName, "志\xE5\xBC", NameRefusal::kMalformed,
         "名字中有无效的文字编码"},
        {"one character", NamePart::kCharacter, "明", NameRefusal::kNone, ""},
        {"two for one", NamePart::kCharacter, "明华", NameRefusal::kTooLong, "只能输入一个汉字"},
        {"letter for a character", NamePart::kCharacter, "a", NameRefusal::kNotChinese,
         "“a”不是汉字"},
    };
    for (const Case& c : cases) {
        const NameCheck check =
            CheckTypedName(c.part, Utf8ToGbkStrict(c.typed_utf8), FixtureTable());
        EXPECT_EQ(check.refusal, c.refusal) << c.what;
        EXPECT_EQ(GbkToUtf8(check.message), c.message) << c.what;
        EXPECT_EQ(check.accepted(), c.refusal == NameRefusal::kNone) << c.what;
    }
}

TEST(NameValidationTest, BrokenGbkBytesAreRefusedAsMalformed) {
    struct GbkCase {
        const char* what;
        std::string gbk;
    };
    const GbkCase cases[] = {
        {"lone lead byte at the end", "李"_gbk + "\xC0"},
        {"lone lead byte alone", "\xB0"},
        {"lead byte with an ASCII trail", "\xB0\x20"},
        {"byte 0xFF", "\xFF\xFF"},
        {"user-defined area", "\xAA\xA1"},
    };
    for (const GbkCase& c : cases) {
        const NameCheck check = CheckTypedName(NamePart::kSurname, c.gbk, FixtureTable());
        EXPECT_EQ(check.refusal, NameRefusal::kMalformed) << c.what;
        EXPECT_EQ(GbkToUtf8(check.message), "姓氏中有无效的文字编码") << c.what;
    }
}

TEST(NameValidationTest, LongSurnameIsRefusedAtItsThirdCharacter) {
    // 128 KB of surname; the check neither looks characters up nor walks on.
    int lookups = 0;
    KnowsCharacter counting = [&lookups](const std::string&) { return ++lookups, true; };
    std::string surname;
    for (int i = 0; i < 65536; ++i)
        surname += "李"_gbk;
    const NameCheck check = CheckTypedName(NamePart::kSurname, surname, counting);
    EXPECT_EQ(check.refusal, NameRefusal::kTooLong);
    EXPECT_EQ(lookups, 0);
}

TEST(NameValidationTest, WindowTextIsCheckedLikeTerminalText) {
    EXPECT_TRUE(
        CheckTypedName(NamePart::kSurname, Utf16ToGbkStrict(u"欧阳"), FixtureTable()).accepted());
    EXPECT_EQ(
        GbkToUtf8(
            CheckTypedName(NamePart::kSurname, Utf16ToGbkStrict(u"李😀"), FixtureTable()).message),
        "姓氏中的U+1F600不是汉字");
    // A lone surrogate is no text.
    EXPECT_EQ(CheckTypedName(NamePart::kSurname, Utf16ToGbkStrict(std::u16string(1, u'\xD800')),
                             FixtureTable())
                  .refusal,
              NameRefusal::kMalformed);
}

TEST(NameValidationTest, CharacterTableOfTheLoadedDatabaseDecides) {
    test::LoadedFixture fixture;
    DbObject& db = fixture.db();
    EXPECT_TRUE(CheckTypedName(NamePart::kSurname, "欧阳"_gbk, db).accepted());
    EXPECT_TRUE(CheckTypedName(NamePart::kGivenName, Utf8ToGbkStrict("志强"), db).accepted());
    const NameCheck unknown = CheckTypedName(NamePart::kSurname, "赵"_gbk, db);
    EXPECT_EQ(unknown.refusal, NameRefusal::kNotInTable);
    EXPECT_EQ(GbkToUtf8(unknown.message), "姓氏中的“赵”不在字库中");
    // Shapes are refused as such whatever the table holds.
    EXPECT_EQ(CheckTypedName(NamePart::kSurname, "Li"_gbk, db).refusal, NameRefusal::kNotChinese);
}

TEST(NameValidationTest, DatabaseThatDidNotLoadIsNamedAsTheCause) {
    DbObject closed;
    EXPECT_FALSE(KnownInCharacterTable(closed)("李"_gbk));
    const NameCheck check = CheckTypedName(NamePart::kSurname, "李"_gbk, closed);
    EXPECT_EQ(check.refusal, NameRefusal::kNoTable);
    EXPECT_EQ(GbkToUtf8(check.message), "名字数据库未能载入，无法查对汉字");
    EXPECT_EQ(CheckTypedName(NamePart::kSurname, "Li"_gbk, closed).refusal,
              NameRefusal::kNotChinese);
}

}  // namespace
}  // namespace qinghe
