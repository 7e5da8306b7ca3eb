#include "text/strict_gbk.h"

#include <gtest/gtest.h>

#include "text/code_points.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

TEST(StrictGbkTest, ConvertsWhatGbkHoldsAndStopsAtTheFirstCharacterItLacks) {
    struct Case {
        std::string utf8;
        std::string gbk;  // the converted part
        bool malformed;
        char32_t refused;
    };
    const Case cases[] = {
        {"李志强 abc", "李志强 abc"_gbk, false, 0},
        {"", "", false, 0},
        {"李😀明", "李"_gbk, false, 0x1F600},
        {"한", "", false, 0xD55C},
        {"明\xC0\x80", "明"_gbk, true, 0},          // overlong form of NUL
        {"明\xED\xA0\x80", "明"_gbk, true, 0},      // an encoded surrogate
        {"明\xF4\x90\x80\x80", "明"_gbk, true, 0},  // above U+10FFFF
        {"明\xE6\x98", "明"_gbk, true, 0},          // cut off
        {"😀\xFF", "", false, 0x1F600},              // the first problem wins
    };
    for (const Case& c : cases) {
        const StrictGbk result = Utf8ToGbkStrict(c.utf8);
        EXPECT_EQ(result.gbk, c.gbk) << c.utf8;
        EXPECT_EQ(result.malformed, c.malformed) << c.utf8;
        EXPECT_EQ(result.refused, c.refused) << c.utf8;
        EXPECT_EQ(result.ok(), !c.malformed && c.refused == 0) << c.utf8;
    }
}

TEST(StrictGbkTest, Utf16NeedsWholeSurrogatePairs) {
    EXPECT_EQ(Utf16ToGbkStrict(u"欧阳").gbk, "欧阳"_gbk);
    EXPECT_EQ(Utf16ToGbkStrict(u"李😀").refused, char32_t{0x1F600});
    EXPECT_TRUE(Utf16ToGbkStrict(std::u16string(u"李") + u'\xDC00').malformed);
    EXPECT_TRUE(Utf16ToGbkStrict(std::u16string(1, u'\xD83D')).malformed);
}

TEST(StrictGbkTest, WellFormedGbkIsTellable) {
    EXPECT_TRUE(IsWellFormedGbk("[设置]\r\n姓氏=李\r\n"_gbk));
    EXPECT_TRUE(IsWellFormedGbk("\x80"));  // the euro sign
    EXPECT_TRUE(IsWellFormedGbk("\x81\x40"));
    EXPECT_FALSE(IsWellFormedGbk("\xB0"));      // lead byte cut off
    EXPECT_FALSE(IsWellFormedGbk("\xB0\x0A"));  // ASCII where a trail byte belongs
    EXPECT_FALSE(IsWellFormedGbk("\xB0\x7F"));
    EXPECT_FALSE(IsWellFormedGbk("\xFF\xA1"));
    // UTF-8 Chinese text is often, but not always, GBK-shaped by chance.
    EXPECT_TRUE(IsWellFormedGbk("[设置]"));
    EXPECT_FALSE(IsWellFormedGbk("姓氏=李\n"));
}

TEST(CodePointsTest, ChineseCharactersAreTheIdeographBlocks) {
    for (char32_t c : {U'李', U'〇', U'㐀', U'兀', U'𠀀'})
        EXPECT_TRUE(IsChineseCharacter(c)) << CodePointName(c);
    for (char32_t c : {U'L', U'，', U'　', U'한', U'😀', U'ー'})
        EXPECT_FALSE(IsChineseCharacter(c)) << CodePointName(c);
    EXPECT_EQ(CodePointName(0x1F600), "U+1F600");
    EXPECT_EQ(CodePointName(U'L'), "U+004C");
}

TEST(CodePointsTest, EncodeAndDecodeRoundTrip) {
    for (char32_t c : {U'a', U'é', U'李', U'😀', char32_t{0x10FFFF}}) {
        const DecodedText decoded = DecodeUtf8(EncodeUtf8(c));
        EXPECT_FALSE(decoded.malformed);
        EXPECT_EQ(decoded.code_points, std::u32string(1, c));
    }
}

}  // namespace
}  // namespace qinghe
