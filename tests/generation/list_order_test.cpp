// The order of a scored list: best score first; among equal scores the
// name-quality tier, random within a tier; then the first and second
// characters spread so that a page shows many different names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "generation/engine_test_support.h"
#include "generation/list_order.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

NameCandidate Row(const std::string& utf8_name, int score, std::uint8_t tier = 0) {
    NameCandidate row;
    row.name = Utf8ToGbk(utf8_name);
    row.score = score;
    row.quality.tier = tier;
    return row;
}

std::vector<std::string> Names(const std::vector<NameCandidate>& rows) {
    std::vector<std::string> names;
    for (const NameCandidate& row : rows)
        names.push_back(GbkToUtf8(row.name));
    return names;
}

// The given name's character `which` (0 or 1), UTF-8.
std::string GivenChar(const NameCandidate& row, size_t which, size_t surname_bytes = 2) {
    return GbkToUtf8(row.name.substr(surname_bytes + 2 * which, 2));
}

// The largest number of times one character stands in any `window`
// consecutive rows among rows [0, end).
int MostInAnyWindow(const std::vector<NameCandidate>& rows, size_t end, size_t which) {
    int most = 0;
    for (size_t start = 0; start < end; ++start) {
        std::map<std::string, int> counts;
        for (size_t i = start; i < std::min(end, start + kSpreadWindow); ++i)
            most = std::max(most, ++counts[GivenChar(rows[i], which)]);
    }
    return most;
}

TEST(ListOrderTest, ScoresFirstThenTiersThenRandomWithinATier) {
    std::vector<NameCandidate> rows = {Row("李浩然", 95, 0),  Row("李子轩", 100, 2),
                                       Row("李思齐", 100, 0), Row("李晨曦", 100, 1),
                                       Row("李明德", 98, 3),  Row("李一诺", 100, 0)};
    std::mt19937 random(1);
    OrderList(rows, 2, random);
    std::vector<std::string> names = Names(rows);
    // The two tier-0 names of score 100 in either order, then tiers 1 and 2.
    EXPECT_THAT(std::vector<std::string>(names.begin(), names.begin() + 2),
                testing::UnorderedElementsAre("李思齐", "李一诺"));
    EXPECT_THAT(std::vector<std::string>(names.begin() + 2, names.end()),
                testing::ElementsAre("李晨曦", "李子轩", "李明德", "李浩然"));
}

TEST(ListOrderTest, ScoresOutsideTheUsualRangeStillSort) {
    std::vector<NameCandidate> rows = {Row("李甲", 120, 1), Row("李乙", -5), Row("李丙", 120),
                                       Row("李丁", 50)};
    std::mt19937 random(1);
    OrderList(rows, 2, random);
    EXPECT_THAT(Names(rows), testing::ElementsAre("李丙", "李甲", "李丁", "李乙"));
}

TEST(ListOrderTest, OneFirstCharacterThatDominatesIsSpreadWhileOthersAreLeft) {
    // 60 names start with 浩, 40 with twenty other characters; 浩 names are
    // the better tier, so they would fill the top of the list.
    const char* const kOthers[] = {"子", "思", "一", "明", "晨", "宇", "博", "文", "安", "嘉",
                                   "俊", "睿", "泽", "轩", "天", "雨", "乐", "景", "言", "书"};
    const char* const kSeconds[] = {"然", "宇", "轩", "泽", "明", "哲", "文", "睿", "阳", "杰",
                                    "涵", "远", "霖", "瑞", "航", "川", "诚", "辰", "铭", "恒"};
    std::vector<NameCandidate> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back(Row(std::string("李浩") + kSeconds[i % 20], 100, 0));
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row(std::string("李") + kOthers[i % 20] + kSeconds[(i + 7) % 20], 100, 1));
    std::mt19937 random(3);
    OrderList(rows, 2, random);
    ASSERT_EQ(rows.size(), 100u);
    // Rows up to the last name that does not start with 浩: there the rule
    // holds for first and second characters alike.
    size_t last_other = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (GivenChar(rows[i], 0) != "浩") last_other = i;
    EXPECT_LE(MostInAnyWindow(rows, last_other + 1, 0), kSpreadMost);
    EXPECT_LE(MostInAnyWindow(rows, last_other + 1, 1), kSpreadMost);
    // Still a better-tier name first, and nothing lost.
    EXPECT_EQ(GivenChar(rows[0], 0), "浩");
    std::multiset<std::string> before, after;
    for (const NameCandidate& row : rows)
        after.insert(GbkToUtf8(row.name));
    EXPECT_EQ(after.count("李浩然"), 3u);
}

TEST(ListOrderTest, TheSpreadCarriesOverFromOneScoreToTheNext) {
    // Three 浩 names of 100 end the first score; the 99s then open with
    // another character although 浩 is their better tier.
    std::vector<NameCandidate> rows = {Row("李浩然", 100), Row("李浩宇", 100), Row("李浩轩", 100),
                                       Row("李浩明", 99, 0), Row("李子涵", 99, 1)};
    SpreadCharacters(rows, 2);
    EXPECT_THAT(Names(rows),
                testing::ElementsAre("李浩然", "李浩宇", "李浩轩", "李子涵", "李浩明"));
}

TEST(ListOrderTest, ACompoundSurnameIsSkippedWhole) {
    std::vector<NameCandidate> rows;
    for (const char* name : {"欧阳晴天", "欧阳晴川", "欧阳晴雨", "欧阳晴岚", "欧阳瑶华"})
        rows.push_back(Row(name, 100));
    SpreadCharacters(rows, 4);
    EXPECT_THAT(Names(rows),
                testing::ElementsAre("欧阳晴天", "欧阳晴川", "欧阳晴雨", "欧阳瑶华", "欧阳晴岚"));
}

TEST(ListOrderTest, OneCharacterNamesAndEmptyListsAreFine) {
    std::vector<NameCandidate> rows = {Row("李晴", 90), Row("李瑶", 90), Row("李涵", 80)};
    std::mt19937 random(5);
    OrderList(rows, 2, random);
    EXPECT_EQ(GbkToUtf8(rows[2].name), "李涵");
    std::vector<NameCandidate> empty;
    OrderList(empty, 2, random);
    EXPECT_TRUE(empty.empty());
}

TEST(ListOrderTest, TwoSeedsGiveDifferentFirstPages) {
    auto first_page = [](std::uint32_t seed) {
        test::EngineRun run(test::PoolFixture());
        run.host.inputs.mode = GenerationMode::kHighScore;
        run.Run(seed);
        auto rows = run.host.filled_rows(ResultList::kHighScore);
        rows.resize(std::min<size_t>(rows.size(), 50));
        return Names(rows);
    };
    const std::vector<std::string> one = first_page(11), other = first_page(12);
    ASSERT_EQ(one.size(), 50u);
    EXPECT_NE(one, other);
}

TEST(ListOrderTest, AHighScoreRunShowsManyFirstCharactersAtTheTop) {
    test::EngineRun run(test::PoolFixture());
    run.host.inputs.mode = GenerationMode::kHighScore;
    run.Run();
    auto rows = run.host.filled_rows(ResultList::kHighScore);
    ASSERT_GE(rows.size(), 100u);
    // Every name of the top scores 100 here, from a few dozen first
    // characters: each shows at most three times in any 50 rows, so every
    // page of 50 shows at least 17 of them.
    ASSERT_EQ(rows[99].score, rows[0].score);
    EXPECT_LE(MostInAnyWindow(rows, 100, 0), kSpreadMost);
    EXPECT_LE(MostInAnyWindow(rows, 100, 1), kSpreadMost);
    for (size_t page = 0; page < 2; ++page) {
        std::set<std::string> firsts;
        for (size_t i = page * 50; i < page * 50 + 50; ++i)
            firsts.insert(GivenChar(rows[i], 0));
        EXPECT_GE(firsts.size(), 17u) << page;
    }
    // Rows reached the window in batches, the first row on its own.
    EXPECT_LT(run.host.batch_count(), 100);
    EXPECT_EQ(run.host.events()[std::size_t{0}], "waiting-box shown");
}

}  // namespace
}  // namespace qinghe
