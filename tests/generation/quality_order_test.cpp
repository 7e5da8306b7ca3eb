// Among names of equal score the grades and the sex feel of the characters
// decide which come first: a run on a fixture where every name scores alike.
#include <gtest/gtest.h>

#include "generation/engine_test_support.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

// 婷 雅 (A 女), 磊 (A 男), 芬 淑 (B 女), all with the same strokes, so that
// every name of a run scores the same.
test::FixtureDatabase GradedFixture() {
    test::FixtureDatabase content;
    int id = 1;
    for (const auto& [hanzi, grade, sex] : {std::tuple{"婷", "A", "女"},
                                            {"雅", "A", "女"},
                                            {"磊", "A", "男"},
                                            {"芬", "B", "女"},
                                            {"淑", "B", "女"}}) {
        content.AddChar(test::FixtureChar::Of(hanzi, 12, 12, "火"));
        content.AddRow("QH_取名用字", {SqlValue(std::int64_t{id++}), std::string(hanzi),
                                       std::string(grade), std::string(sex), std::string()});
    }
    return content;
}

std::vector<NameCandidate> Combine(const char* sex, const char* characters) {
    test::EngineRun run(GradedFixture());
    run.host.inputs.mode = GenerationMode::kCombination;
    run.host.inputs.sex = Utf8ToGbk(sex);
    run.host.inputs.combination_text = Utf8ToGbk(characters);
    run.Run();
    return run.host.filled_rows(ResultList::kCombination);
}

// The position of the last row for which `match` holds, and of the first for
// which `other` holds.
template <typename Match, typename Other>
std::pair<size_t, size_t> LastAndFirst(const std::vector<NameCandidate>& rows, Match match,
                                       Other other) {
    size_t last = 0, first = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string given = GbkToUtf8(rows[i].name.substr(2));
        if (match(given)) last = i;
        if (other(given) && first == rows.size()) first = i;
    }
    return {last, first};
}

bool Holds(const std::string& given, const char* character) {
    return given.find(character) != std::string::npos;
}

TEST(QualityOrderTest, NamesOfTwoACharactersComeBeforeNamesOfTwoBCharacters) {
    const auto rows = Combine("女", "婷雅芬淑");
    ASSERT_EQ(rows.size(), 16u);
    for (const NameCandidate& row : rows)
        ASSERT_EQ(row.score, rows.front().score);
    auto only = [](std::initializer_list<const char*> chars) {
        return [chars](const std::string& given) {
            for (size_t at = 0; at < given.size(); at += 3)
                if (std::none_of(chars.begin(), chars.end(),
                                 [&](const char* c) { return given.compare(at, 3, c) == 0; }))
                    return false;
            return true;
        };
    };
    auto [last_a, first_b] = LastAndFirst(rows, only({"婷", "雅"}), only({"芬", "淑"}));
    EXPECT_LT(last_a, first_b);
    EXPECT_LT(rows.front().quality.tier, rows.back().quality.tier);
}

TEST(QualityOrderTest, AGirlsNameWithAMaleCharacterComesAfterOnesWithFemaleCharacters) {
    const auto rows = Combine("女", "婷雅磊");
    ASSERT_EQ(rows.size(), 9u);
    auto [last_female, first_male] = LastAndFirst(
        rows, [](const std::string& g) { return !Holds(g, "磊"); },
        [](const std::string& g) { return Holds(g, "磊"); });
    EXPECT_LT(last_female, first_male);
}

TEST(QualityOrderTest, ABoysNameWithAFemaleCharacterComesAfterOnesWithout) {
    const auto rows = Combine("男", "磊婷");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(GbkToUtf8(rows.front().name), "李磊磊");
    EXPECT_GT(rows[1].quality.tier, rows.front().quality.tier);
}

}  // namespace
}  // namespace qinghe
