#include "text/gbk_units.h"

#include <gtest/gtest.h>

#include "text/gbk_literal.h"

namespace qinghe {
namespace {

// 亅 is 0x81 0x7C in GBK: its second byte is "|".
TEST(GbkUnitsTest, SplitsAtSeparatorsThatAreWholeCharacters) {
    const std::string text = "亅;a|李|"_gbk;
    std::vector<std::string_view> pieces = SplitGbk(text, '|');
    ASSERT_EQ(pieces.size(), 2u);  // a trailing separator gives no empty piece
    EXPECT_EQ(pieces[0], "亅;a"_gbk);
    EXPECT_EQ(pieces[1], "李"_gbk);
    EXPECT_EQ(SplitGbk("a||b", '|'), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_TRUE(SplitGbk("", '|').empty());
    EXPECT_EQ(SplitGbk("no separator", '|').size(), 1u);
}

TEST(GbkUnitsTest, ReplacesOnlyWholeCharacters) {
    EXPECT_EQ(ReplaceGbkByte("亅|亅"_gbk, '|', "<BR>"), "亅<BR>亅"_gbk);
    const std::string cut = std::string("a|") + '\x81';  // a lead byte cut off at the end
    EXPECT_EQ(ReplaceGbkByte(cut, '|', "-"), std::string("a-") + '\x81');
}

TEST(GbkUnitsTest, PrintableGbkRefusesControlAndBrokenBytes) {
    EXPECT_TRUE(IsPrintableGbk("李 志强;8,14"_gbk));
    EXPECT_TRUE(IsPrintableGbk(""));
    EXPECT_FALSE(IsPrintableGbk("a\nb"));
    EXPECT_FALSE(IsPrintableGbk(std::string("a\0b", 3)));
    EXPECT_FALSE(IsPrintableGbk("\x81"));      // cut off
    EXPECT_FALSE(IsPrintableGbk("\xB0\x20"));  // a space is no second byte
    EXPECT_FALSE(IsPrintableGbk("\xFF\xFF"));  // no lead byte
}

}  // namespace
}  // namespace qinghe
