// The order of a scored list: best score first, then the better sound, and
// among equal scores and sounds the first characters of the given names take
// turns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generation/engine_test_support.h"
#include "generation/name_candidate.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

std::vector<NameCandidate> Rows(std::initializer_list<std::pair<const char*, int>> rows) {
    std::vector<NameCandidate> list;
    for (const auto& [name, score] : rows) {
        NameCandidate row;
        row.name = Utf8ToGbk(name);
        row.score = score;
        list.push_back(row);
    }
    return list;
}

std::vector<std::string> Names(const std::vector<NameCandidate>& rows) {
    std::vector<std::string> names;
    for (const NameCandidate& row : rows)
        names.push_back(GbkToUtf8(row.name));
    return names;
}

TEST(NameOrderTest, FirstCharactersTakeTurnsWithinEachScore) {
    auto rows = Rows({{"李浩然", 100},
                      {"李浩宇", 100},
                      {"李浩明", 100},
                      {"李子轩", 100},
                      {"李子涵", 100},
                      {"李思齐", 100},
                      {"李浩天", 95},
                      {"李晨曦", 95}});
    AlternateFirstCharacters(rows, 2);
    EXPECT_THAT(Names(rows), testing::ElementsAre("李浩然", "李子轩", "李思齐", "李浩宇", "李子涵",
                                                  "李浩明", "李浩天", "李晨曦"));
}

TEST(NameOrderTest, ACompoundSurnameIsSkippedWhole) {
    // 欧阳: the given name's first character is the third of the full name.
    auto rows = Rows({{"欧阳晴天", 100}, {"欧阳晴川", 100}, {"欧阳瑶华", 100}});
    AlternateFirstCharacters(rows, 4);
    EXPECT_THAT(Names(rows), testing::ElementsAre("欧阳晴天", "欧阳瑶华", "欧阳晴川"));
}

TEST(NameOrderTest, OneCharacterNamesAndSingleGroupsStayAsTheyAre) {
    auto rows = Rows({{"李晴", 90}, {"李瑶", 90}, {"李涵", 80}});
    AlternateFirstCharacters(rows, 2);
    EXPECT_THAT(Names(rows), testing::ElementsAre("李晴", "李瑶", "李涵"));
    std::vector<NameCandidate> empty;
    AlternateFirstCharacters(empty, 2);
    EXPECT_TRUE(empty.empty());
}

TEST(NameOrderTest, AmongEqualScoresABetterSoundComesFirst) {
    auto rows = Rows({{"李浩然", 100},
                      {"李浩宇", 100},
                      {"李子轩", 100},
                      {"李子涵", 100},
                      {"李思齐", 100},
                      {"李晨曦", 95},
                      {"李浩天", 95}});
    const SoundTier tiers[] = {SoundTier::kPoor, SoundTier::kGood, SoundTier::kFair,
                               SoundTier::kGood, SoundTier::kGood, SoundTier::kGood,
                               SoundTier::kPoor};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].sound.tier = tiers[i];
    OrderList(rows, 2);
    // 佳 (浩宇 子涵 思齐, first characters taking turns), 可 (子轩), 欠佳
    // (浩然); then the 95s: 佳 (晨曦), 欠佳 (浩天).
    EXPECT_THAT(Names(rows), testing::ElementsAre("李浩宇", "李子涵", "李思齐", "李子轩", "李浩然",
                                                  "李晨曦", "李浩天"));
}

TEST(NameOrderTest, ScoresOutsideTheUsualRangeStillSort) {
    auto rows = Rows({{"李甲", 120}, {"李乙", -5}, {"李丙", 120}, {"李丁", 50}});
    rows[0].sound.tier = SoundTier::kPoor;
    OrderList(rows, 2);
    EXPECT_THAT(Names(rows), testing::ElementsAre("李丙", "李甲", "李丁", "李乙"));
}

TEST(NameOrderTest, AHighScoreRunShowsManyFirstCharactersAtTheTop) {
    test::EngineRun run(test::PoolFixture());
    run.host.inputs.mode = GenerationMode::kHighScore;
    run.Run();
    auto rows = run.host.filled_rows(ResultList::kHighScore);
    ASSERT_GE(rows.size(), 100u);
    // Every name scores 100 here: the top 100 rows show every first
    // character the run used (as many as there are, up to 100).
    std::set<std::string> top, all;
    for (size_t i = 0; i < rows.size(); ++i)
        (i < 100 ? top : all).insert(rows[i].name.substr(2, 2));
    all.insert(top.begin(), top.end());
    EXPECT_GT(all.size(), 10u);
    EXPECT_EQ(top.size(), std::min<size_t>(100, all.size()));
    // Rows reached the window in batches, the first row on its own.
    EXPECT_LT(run.host.batch_count(), 100);
    EXPECT_EQ(run.host.events()[std::size_t{0}], "waiting-box shown");
}

}  // namespace
}  // namespace qinghe
