// Loading what the name-quality check knows from a name database.
#include "quality/quality_lexicon.h"

#include <gtest/gtest.h>

#include "quality/name_sound.h"
#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureDatabase;
using test::LoadedFixture;

FixtureDatabase WithQualityRows() {
    FixtureDatabase content;
    content.AddChar({"单", 8, 12, "火", "dan", "dān", "d", "單", "八", {}, {}});
    content.AddChar({"么", 3, 3, "水", "me", "me", "m", "麼", "丿", {}, {}});
    content.AddChar({"贱", 9, 15, "金", "jian", "jiàn", "j", "賤", "贝", {}, {}});
    content.AddChar({"桦", 10, 16, "木", "hua", "huà", "h", "樺", "木", {}, {}});
    content.AddChar({"花", 7, 10, "木", "hua", "huā", "h", "花", "艹", {}, {}});
    content.AddRow("QH_姓氏读音", {std::int64_t{1}, "单", "shan4"});
    content.AddRow("QH_姓氏读音", {std::int64_t{2}, "欧阳", "ou1 yang2"});
    content.AddRow("QH_不宜用字", {std::int64_t{1}, "字", "贱", "辱骂", "下贱", ""});
    content.AddRow("QH_不宜用字", {std::int64_t{2}, "词", "致命", "死亡", "致命", "zhi4 ming4"});
    content.AddRow("QH_常用词", {std::int64_t{1}, "明华", "ming2 hua5", std::int64_t{500}});
    content.AddRow("QH_常用词",
                   {std::int64_t{2}, "华强", "hua2 qiang2|hua1 qiang2", std::int64_t{4000}});
    return content;
}

TEST(QualityLexiconTest, LoadsReadingsListsAndWords) {
    LoadedFixture fixture(WithQualityRows());
    auto lexicon = QualityLexicon::Load(fixture.db());

    Syllable zhi = lexicon->ReadingOf("志"_gbk);
    ASSERT_TRUE(zhi.known());
    EXPECT_EQ(lexicon->Spelling(zhi.sound), "zhi");
    EXPECT_EQ(zhi.tone, 4);
    EXPECT_EQ(lexicon->ReadingOf("么"_gbk).tone, 5);
    EXPECT_FALSE(lexicon->ReadingOf("丞"_gbk).known());  // not in the table
    EXPECT_FALSE(lexicon->ReadingOf("a").known());

    std::vector<Syllable> shan = lexicon->SurnameReading("单"_gbk);
    ASSERT_EQ(shan.size(), 1u);
    EXPECT_EQ(lexicon->Spelling(shan[0].sound), "shan");
    EXPECT_EQ(shan[0].tone, 4);
    EXPECT_EQ(lexicon->SurnameReading("欧阳"_gbk).size(), 2u);
    EXPECT_EQ(lexicon->SurnameReading("王"_gbk).front(), lexicon->ReadingOf("王"_gbk));

    EXPECT_TRUE(lexicon->IsUnsuitableCharacter("贱"_gbk));
    EXPECT_EQ(lexicon->CategoryOfCharacter("贱"_gbk), "辱骂"_gbk);
    EXPECT_FALSE(lexicon->IsUnsuitableCharacter("明"_gbk));

    // 志明 zhì míng sounds like the listed 致命.
    NameSound sound = JudgeName(*lexicon, "李"_gbk, "志明"_gbk);
    EXPECT_TRUE(sound.unsuitable);
    // The word itself, written the same way, is no sound-alike.
    EXPECT_TRUE(SoundsLike(JudgeName(*lexicon, "王"_gbk, "明华"_gbk)).empty());
    // 明华 ends in a neutral tone, which 桦 huà matches; 华强 has a second
    // reading huā qiáng, which 花强 matches.
    EXPECT_EQ(SoundsLike(JudgeName(*lexicon, "王"_gbk, "明桦"_gbk)),
              std::vector<std::string>{"明华"_gbk});
    EXPECT_EQ(SoundsLike(JudgeName(*lexicon, "王"_gbk, "花强"_gbk)),
              std::vector<std::string>{"华强"_gbk});
}

TEST(QualityLexiconTest, ADatabaseWithoutTheQualityRowsFindsNothing) {
    LoadedFixture fixture;
    auto lexicon = QualityLexicon::Load(fixture.db());
    EXPECT_EQ(lexicon->word_count(), 0u);
    NameSound sound = JudgeName(*lexicon, "李"_gbk, "志强"_gbk);
    EXPECT_FALSE(sound.unsuitable);
    EXPECT_EQ(GbkToUtf8(TonePattern(sound)), "仄仄平");
}

TEST(QualityLexiconTest, AClosedDatabaseGivesAnEmptyLexicon) {
    DbObject closed;
    auto lexicon = QualityLexicon::Load(closed);
    EXPECT_FALSE(lexicon->ReadingOf("李"_gbk).known());
    EXPECT_FALSE(JudgeName(*lexicon, "李"_gbk, "志强"_gbk).unsuitable);
}

}  // namespace
}  // namespace qinghe
