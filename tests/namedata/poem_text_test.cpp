// How a source poem becomes the text the poem pages show.
#include <gtest/gtest.h>

#include "gbk_repertoire.h"
#include "poem_text.h"

namespace namedata {
namespace {

class PoemTextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        gbk_ = new GbkRepertoire();
        t2s_ = new OpenccConverter("/usr/share/opencc/t2s.json");
    }
    static void TearDownTestSuite() {
        delete t2s_;
        delete gbk_;
    }
    PoemText Text() const { return PoemText(*t2s_, *gbk_, {{U'劒', U'剑'}, {U'鴈', U'雁'}}); }

    static GbkRepertoire* gbk_;
    static OpenccConverter* t2s_;
};

GbkRepertoire* PoemTextTest::gbk_ = nullptr;
OpenccConverter* PoemTextTest::t2s_ = nullptr;

TEST_F(PoemTextTest, BodiesAreCleanedAndSimplified) {
    struct Case {
        std::vector<std::string> paragraphs;
        const char* body;
    };
    const Case cases[] = {
        {{"牀前看月光，疑是地上霜。", "舉頭望山月，低頭思故鄉。"},
         "床前看月光，疑是地上霜。举头望山月，低头思故乡。"},
        // Editors' notes go, even across lines; the mark left behind is not doubled.
        {{"邏人（一作「叉」）橫鳥道，江祖出魚梁。", "（蔣云：", "此句無誤。）。"},
         "逻人横鸟道，江祖出鱼梁。"},
        // Footnote marks go; a character an editor supplied stays.
        {{"三冬季月景[龍]年[一]，萬乘觀風出灞川。"}, "三冬季月景龙年，万乘观风出灞川。"},
        // Quotes become mainland quotes; old variant forms become modern ones.
        {{"「借問女郎何處來？」拔劒送歸鴈。"}, "“借问女郎何处来？”拔剑送归雁。"},
        // A simplified form GBK lacks (勣 → 𪟝) keeps the traditional character.
        {{"功勣照千秋。"}, "功勣照千秋。"},
    };
    for (const Case& c : cases) {
        auto body = Text().Body(c.paragraphs);
        ASSERT_TRUE(body.has_value()) << c.body;
        EXPECT_EQ(*body, c.body);
    }
}

TEST_F(PoemTextTest, PoemsWithGapsOrUnshowableCharactersAreLeftOut) {
    const std::vector<std::vector<std::string>> cases = {
        {"冰□已鏤津。"},                   // placeholder
        {"●●啼深竹，鵁鶄老溼沙。"},        // placeholder
        {"妖韶援綠{𥫗/戢}。"},             // a composed character
        {"孟子終焉處，⿰木養深黃狖小。"},  // an ideographic description
        {"爲言回鶻倚兇（下缺）"},          // a note telling of a gap
        {"眠共席𥫗蒲。"},                  // a character GBK cannot hold in any form
        {"迨[□][一]此躋覽。"},             // a bracket that holds a placeholder
        {"客從巴硤度（水渡。"},            // a note that never closes
        {"1234"},                          // no poem text at all
        {"（只有注釋。）"},
        {"空。"},  // the source's mark for a lost text
    };
    for (const auto& paragraphs : cases)
        EXPECT_FALSE(Text().Body(paragraphs).has_value()) << paragraphs[0];
}

TEST_F(PoemTextTest, TitlesAndAuthors) {
    EXPECT_EQ(Text().Title("帝京篇十首 一"), "帝京篇十首 一");
    EXPECT_EQ(Text().Title("題梵書（伯三九八六）"), "题梵书");
    EXPECT_EQ(Text().Title("秦婦吟[一]"), "秦妇吟");
    EXPECT_EQ(Text().Title("涼州詞二首」 一"), "凉州词二首 一");
    EXPECT_EQ(Text().Title("讀《漢書》作"), "读《汉书》作");
    EXPECT_FALSE(Text().Title("□池").has_value());
    EXPECT_EQ(Text().Author("劉禹錫"), "刘禹锡");
    EXPECT_EQ(Text().Author("耿[湋]"), "耿湋");
    EXPECT_EQ(Text().Author("道鏡　善導"), "道镜、善导");
    EXPECT_EQ(Text().Author("曹菘〖1〗"), "曹菘");
    EXPECT_FALSE(Text().Author("楊□").has_value());
    EXPECT_FALSE(Text().Author("王重民輯錄，劉脩業整理。").has_value());
}

TEST(PoemLinesTest, LineInitialsAndLength) {
    EXPECT_EQ(LineInitials("床前明月光，疑是地上霜。举头望明月，低头思故乡。"), "床疑举低");
    EXPECT_EQ(LineInitials("鹅，鹅，鹅，曲项向天歌。"), "鹅鹅鹅曲");
    EXPECT_EQ(LineInitials("“借问女郎何处来？”含嚬欲语声先咽。"), "借含");
    EXPECT_EQ(CharacterCount("床前明月光，疑是地上霜。"), 12);
}

}  // namespace
}  // namespace namedata
