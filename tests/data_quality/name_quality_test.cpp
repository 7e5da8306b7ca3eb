// The name-quality check on the real name database: the lists are built in,
// the names parents rejected are kept off the lists, near misses stay, the
// sound of a name reads surnames as surnames, and every mode still fills its
// rows with the filter on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "db/name_database_loader.h"
#include "generation/generation_engine.h"
#include "quality/name_sound.h"
#include "quality/quality_lexicon.h"
#include "real_name_database.h"
#include "reports/name_analysis.h"
#include "reports/name_page.h"
#include "support/recording_host.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

class NameQualityTest : public test::RealNameDatabaseTest {
  protected:
    static void SetUpTestSuite() {
        RealNameDatabaseTest::SetUpTestSuite();
        if (db_) lexicon_ = QualityLexicon::Load(*db_);
    }
    static void TearDownTestSuite() {
        lexicon_.reset();
        RealNameDatabaseTest::TearDownTestSuite();
    }

    static NameSound Judge(const char* surname, const char* given) {
        return JudgeName(*lexicon_, Utf8ToGbk(surname), Utf8ToGbk(given));
    }
    static int Count(const char* sql) { return db_->Query(Utf8ToGbk(sql)).GetInt(0); }

    static std::shared_ptr<const QualityLexicon> lexicon_;
};

std::shared_ptr<const QualityLexicon> NameQualityTest::lexicon_;

TEST_F(NameQualityTest, TheListsAreBuiltIn) {
    EXPECT_GE(Count("select count(*) from QH_不宜用字 where 类型='字'"), 400);
    EXPECT_GE(Count("select count(*) from QH_不宜用字 where 类型='词'"), 300);
    EXPECT_EQ(Count("select count(*) from QH_不宜用字 where 类型='词' and 拼音=''"), 0);
    EXPECT_GE(Count("select count(*) from QH_常用词"), 20000);
    EXPECT_EQ(Count("select count(*) from QH_常用词 where 词频 < 100"), 0);
    EXPECT_GE(Count("select count(*) from QH_姓氏读音"), 500);
    RecordSet shan = db_->Query("select 拼音 from QH_姓氏读音 where 姓=?"_gbk, {"单"_gbk});
    EXPECT_EQ(shan.GetText(0), "shan4");
    RecordSet moqi = db_->Query("select 拼音 from QH_姓氏读音 where 姓=?"_gbk, {"万俟"_gbk});
    EXPECT_EQ(moqi.GetText(0), "mo4 qi2");
}

TEST_F(NameQualityTest, NamesParentsRejectedAreUnsuitable) {
    const char* const names[][2] = {
        // sound-alikes of bad words, the surname included
        {"李", "寄必"},
        {"李", "炳位"},
        {"王", "凤显"},
        {"刘", "谢谢"},
        {"刘", "机机"},
        {"陈", "小及"},
        {"欧阳", "寄必"},
        // characters no parent gives a child
        {"李", "铬明"},
        {"李", "这明"},
        {"王", "局华"},
        {"张", "明县"},
        {"李", "部华"},
        {"王", "罩明"},
        {"李", "逝华"},
        {"李", "贱明"},
        {"王", "粪华"},
        {"李", "痰明"},
        {"李", "陷华"},
        {"李", "韭明"},
        {"王", "妃"},
        {"王", "媚"},
        {"王", "奴华"},
    };
    for (const auto& [surname, given] : names) {
        NameSound sound = Judge(surname, given);
        EXPECT_TRUE(sound.unsuitable)
            << surname << given << " " << GbkToUtf8(SoundColumnText(sound));
    }
}

TEST_F(NameQualityTest, NearMissesStay) {
    const char* const names[][2] = {
        {"李", "思齐"},  // a word, and a fine name
        {"李", "逸明"},  // 逸 shares 辶 with the listed 逝
        {"王", "婷婷"}, {"张", "浩然"}, {"陈", "雨欣"},
        {"欧阳", "晴"}, {"王", "雨楠"},  // 遇难 is left off the list for names like this
        {"王", "诗诗"},                  // 逝世
        {"李", "如玉"},                  // 入狱
    };
    for (const auto& [surname, given] : names) {
        NameSound sound = Judge(surname, given);
        EXPECT_FALSE(sound.unsuitable)
            << surname << given << " " << GbkToUtf8(SoundColumnText(sound));
    }
}

TEST_F(NameQualityTest, SurnamesAreReadAsSurnames) {
    struct Case {
        const char* surname;
        const char* given;
        const char* tones;
    };
    const Case cases[] = {
        {"单", "明", "仄平"},      // shàn, not dān
        {"曾", "明", "平平"},      // zēng
        {"解", "明", "仄平"},      // xiè
        {"仇", "明", "平平"},      // qiú
        {"区", "明", "平平"},      // ōu
        {"朴", "明", "平平"},      // piáo
        {"尉迟", "明", "仄平平"},  // yù chí
        {"万俟", "明", "仄平平"},  // mò qí
        {"李", "志强", "仄仄平"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbkToUtf8(TonePattern(Judge(c.surname, c.given))), c.tones)
            << c.surname << c.given;
    EXPECT_EQ(GbkToUtf8(SoundColumnText(Judge("张", "息熙"))).rfind("欠佳：三字同调", 0), 0u);
}

TEST_F(NameQualityTest, HighScoreAndSuperLuckyFillTheirRowsWithTheFilterOn) {
    for (GenerationMode mode : {GenerationMode::kHighScore, GenerationMode::kSuperLucky}) {
        test::RecordingHost host;
        host.inputs.mode = mode;
        host.inputs.surname = "李"_gbk;
        host.inputs.sex = "男"_gbk;
        host.inputs.name_length = "二字"_gbk;
        host.inputs.filters.required = {true, {true, true, true, true, true}};
        RunControl control;
        GenerationEngine engine(*db_, host, control, {20131001, lexicon_});
        engine.Run();
        const ResultList list =
            mode == GenerationMode::kHighScore ? ResultList::kHighScore : ResultList::kSuperLucky;
        auto rows = host.filled_rows(list);
        EXPECT_EQ(rows.size(), mode == GenerationMode::kHighScore ? 10000u : 100000u);
        EXPECT_GT(engine.stats().removed, 0u);
        size_t unsuitable = 0;
        for (const NameCandidate& row : rows)
            unsuitable += row.sound.unsuitable ? 1 : 0;
        EXPECT_EQ(unsuitable, 0u);
        // Among equal scores the sound counts towards the order: a poor sound
        // is rarer at the top than in the list as a whole.
        auto poor_share = [&](size_t count) {
            size_t poor = 0;
            for (size_t i = 0; i < count; ++i)
                poor += rows[i].sound.tier == SoundTier::kPoor ? 1 : 0;
            return static_cast<double>(poor) / static_cast<double>(count);
        };
        ASSERT_GE(rows.size(), 500u);
        EXPECT_LT(poor_share(500), poor_share(rows.size()));
        for (size_t i = 1; i < rows.size(); ++i)
            ASSERT_GE(rows[i - 1].score, rows[i].score) << i;
    }
}

// A report loads only the rows its name can meet; it must hear what a run hears.
TEST_F(NameQualityTest, OneNamesLexiconJudgesAsTheWholeOne) {
    const struct {
        const char* surname;
        const char* given;
    } kNames[] = {{"李", "寄必"}, {"李", "寄构"}, {"王", "凤慰"}, {"刘", "谢谢"}, {"陈", "小及"},
                  {"单", "志强"}, {"尉迟", "恭"}, {"欧阳", "晴"}, {"王", "炜婷"}, {"张", "伟"}};
    for (const auto& name : kNames) {
        const std::string surname = Utf8ToGbk(name.surname), given = Utf8ToGbk(name.given);
        EXPECT_EQ(JudgeName(*QualityLexicon::LoadFor(*db_, surname, given), surname, given),
                  Judge(name.surname, name.given))
            << name.surname << name.given;
    }
}

// The name report says how the name sounds, in the same words as the lists.
TEST_F(NameQualityTest, TheNameReportSaysHowTheNameSounds) {
    const struct {
        const char* surname;
        const char* given;
        const char* says;
    } kCases[] = {
        {"李", "寄必", "欠佳。平仄：仄仄仄。"},
        {"李", "寄必", "谐音“击毙”（死亡）"},
        {"王", "炜婷", "佳。平仄：平仄平。读来顺口"},
    };
    for (const auto& name : kCases) {
        const std::string page = GbkToUtf8(
            NamePageHtml(AnalyseName(*db_, Utf8ToGbk(name.surname), Utf8ToGbk(name.given))));
        EXPECT_NE(page.find(name.says), std::string::npos) << name.surname << name.given;
    }
}

}  // namespace
}  // namespace qinghe
