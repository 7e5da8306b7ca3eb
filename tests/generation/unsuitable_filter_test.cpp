// "避开不宜用字": names holding an unsuitable character or sounding like an
// unsuitable word are not listed and do not count towards a mode's rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/builtin_lists_gbk.h"
#include "generation/engine_test_support.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

using test::EngineRun;
using test::FixtureDatabase;
using test::GivenNames;

// The first 60 characters of the boys' pool, listed as unsuitable.
std::vector<std::string> ListedCharacters() {
    std::vector<std::string> all = SplitCharacters(Utf8ToGbk(std::string(kMalePoolUtf8)));
    std::vector<std::string> listed;
    for (size_t i = 0; i < 60; ++i)
        listed.push_back(GbkToUtf8(all[i]));
    return listed;
}

FixtureDatabase WithListedCharacters(FixtureDatabase content) {
    std::int64_t id = 1;
    for (const std::string& c : ListedCharacters())
        content.AddRow("QH_不宜用字", {id++, "字", c, "贬义", "测试", ""});
    return content;
}

size_t RowsHoldingListed(const std::vector<NameCandidate>& rows) {
    std::vector<std::string> listed = ListedCharacters();
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [&](const auto& row) {
        for (const std::string& c : SplitCharacters(row.name.substr(2)))
            if (std::find(listed.begin(), listed.end(), GbkToUtf8(c)) != listed.end()) return true;
        return false;
    }));
}

TEST(UnsuitableFilterTest, HighScoreFillsItsRowsWithoutListedCharacters) {
    for (bool avoid : {true, false}) {
        EngineRun run(WithListedCharacters(test::PoolFixture()));
        run.host.inputs.mode = GenerationMode::kHighScore;
        run.host.inputs.avoid_unsuitable = avoid;
        GenerationEngine& engine = run.Run();
        auto rows = run.host.filled_rows(ResultList::kHighScore);
        // Every fixture name scores 100: the list is full either way.
        EXPECT_EQ(rows.size(), 10000u) << avoid;
        if (avoid) {
            EXPECT_EQ(RowsHoldingListed(rows), 0u);
            EXPECT_GT(engine.stats().removed, 0u);
        } else {
            EXPECT_GT(RowsHoldingListed(rows), 100u);  // the option off lists them again
            EXPECT_EQ(engine.stats().removed, 0u);
        }
        for (const NameCandidate& row : rows)
            ASSERT_TRUE(row.sound.judged);
    }
}

TEST(UnsuitableFilterTest, SuperLuckySkipsListedCharacters) {
    EngineRun run(WithListedCharacters(test::PoolFixture()));
    run.host.inputs.mode = GenerationMode::kSuperLucky;
    run.host.inputs.filters.second = {true, {true, false, false, false, false}};
    run.host.inputs.filters.third = {true, {false, true, false, false, false}};
    run.Run();
    auto rows = run.host.filled_rows(ResultList::kSuperLucky);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(RowsHoldingListed(rows), 0u);
}

TEST(UnsuitableFilterTest, TypedCharactersThatSoundLikeAListedWordAreLeftOut) {
    // 志强 zhì qiáng sounds like the listed 智强 whatever the tones.
    FixtureDatabase content;
    content.AddRow("QH_不宜用字", {std::int64_t{1}, "词", "智强", "谐音", "测试", "zhi4 qiang1"});
    for (bool avoid : {true, false}) {
        EngineRun run(content);
        run.host.inputs.mode = GenerationMode::kCombination;
        run.host.inputs.combination_text = "志强"_gbk;
        run.host.inputs.avoid_unsuitable = avoid;
        GenerationEngine& engine = run.Run();
        auto names = GivenNames(run.host.filled_rows(ResultList::kCombination));
        const bool listed = std::find(names.begin(), names.end(), "志强") != names.end();
        EXPECT_EQ(listed, !avoid);
        EXPECT_EQ(engine.stats().removed_by_sound, avoid ? 1u : 0u);
    }
}

TEST(UnsuitableFilterTest, NicknamesAndClassicNamesAreFilteredToo) {
    // The classic boys' list: its first name's first character is listed.
    std::string first_name = ClassicMaleNames().substr(0, ClassicMaleNames().find(','));
    std::string listed = GbkToUtf8(SplitCharacters(first_name).front());
    FixtureDatabase content = test::PoolFixture();
    content.AddRow("QH_不宜用字", {std::int64_t{1}, "字", listed, "贬义", "测试", ""});
    content.AddRow("QH_不宜用字", {std::int64_t{2}, "字", "湛", "贬义", "测试", ""});
    for (bool avoid : {true, false}) {
        EngineRun classic(content);
        classic.host.inputs.mode = GenerationMode::kClassic;
        classic.host.inputs.avoid_unsuitable = avoid;
        classic.Run();
        const bool shown = GbkToUtf8(classic.host.classic_text()).find(listed) != std::string::npos;
        EXPECT_EQ(shown, !avoid) << listed;

        EngineRun nickname(content);
        nickname.host.inputs.mode = GenerationMode::kNickname;
        nickname.host.inputs.nickname = NicknamePattern::kDoubled;
        nickname.host.inputs.avoid_unsuitable = avoid;
        nickname.Run();
        auto names = GivenNames(nickname.host.filled_rows(ResultList::kNickname));
        EXPECT_FALSE(names.empty());
        EXPECT_EQ(std::find(names.begin(), names.end(), "湛湛") != names.end(), !avoid);
    }
}

TEST(UnsuitableFilterTest, TheLexiconGivenToTheEngineIsTheOneItUses) {
    // A lexicon loaded once (as a window does after the database) serves
    // every run; here it lists 明, which the database does not.
    QualityLexicon::Rows rows;
    rows.unsuitable.push_back({"明"_gbk, "贬义"_gbk, ""});
    auto lexicon = QualityLexicon::FromRows(rows);
    test::LoadedFixture fixture;
    test::RecordingHost host;
    host.inputs.mode = GenerationMode::kCombination;
    host.inputs.surname = "李"_gbk;
    host.inputs.sex = "男"_gbk;
    host.inputs.name_length = "二字"_gbk;
    host.inputs.combination_text = "明华"_gbk;
    RunControl control;
    GenerationEngine(fixture.db(), host, control, {7, lexicon}).Run();
    EXPECT_EQ(GivenNames(host.filled_rows(ResultList::kCombination)),
              std::vector<std::string>{"华华"});
}

}  // namespace
}  // namespace qinghe
