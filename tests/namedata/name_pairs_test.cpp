// The builder's grades file (data/name_chars.tsv) and the pairs it counts in
// the classics: bad rows stop the build with the file and line; a pair of
// the 诗经 gets a value and its line as source, a pair found nowhere neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "name_characters.h"
#include "pair_tables.h"
#include "source_files.h"
#include "support/temp_dir.h"

namespace namedata {
namespace {

const GbkRepertoire& Gbk() {
    static const GbkRepertoire gbk;
    return gbk;
}

std::filesystem::path WriteFile(const qinghe::test::TempDir& dir, const std::string& text) {
    const std::filesystem::path file = dir / "name_chars.tsv";
    std::ofstream(file) << text;
    return file;
}

std::string LoadError(const std::string& text) {
    qinghe::test::TempDir dir;
    try {
        LoadNameCharacters(WriteFile(dir, text), Gbk());
    } catch (const BuildError& error) {
        return error.what();
    }
    return {};
}

constexpr const char* kHeader = "字\t等级\t性别\t备注\n";

TEST(NameCharactersTest, ReadsGradesSexFeelAndNotes) {
    qinghe::test::TempDir dir;
    const auto rows = LoadNameCharacters(
        WriteFile(dir, std::string(kHeader) + "婷\tA\t女\t\n凤\tB\t女\t较旧\n"), Gbk());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].hanzi, "婷");
    EXPECT_EQ(rows[0].grade, 'A');
    EXPECT_EQ(rows[1].sex, "女");
    EXPECT_EQ(rows[1].note, "较旧");
}

TEST(NameCharactersTest, ABadRowStopsTheBuildWithFileAndLine) {
    struct Case {
        const char* row;
        const char* says;
    };
    const Case cases[] = {
        {"婷\tD\t女\t\n", "等级 must be A, B or C"},
        {"婷\tA\t女孩\t\n", "性别 must be 男, 女 or 中"},
        {"凤\tB\t女\t\n", "needs a note"},
        {"婷\tA\t女\n", "expected 4 fields"},
        {"ab\tA\t中\t\n", "字 must be one Chinese character"},
        {"婷\tA\t女\t\n婷\tA\t女\t\n", "a second row for 婷"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(std::string(kHeader) + c.row);
        EXPECT_NE(error.find("name_chars.tsv:"), std::string::npos) << c.row << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.row << error;
    }
}

TEST(NameCharactersTest, APoolCharacterWithoutARowStopsTheBuild) {
    qinghe::test::TempDir dir;
    const std::filesystem::path file = WriteFile(dir, std::string(kHeader) + "婷\tA\t女\t\n");
    const auto rows = LoadNameCharacters(file, Gbk());
    try {
        RequirePoolCharacters(file, rows);
        FAIL() << "a file without the pool characters was taken";
    } catch (const BuildError& error) {
        EXPECT_NE(std::string(error.what()).find("name_chars.tsv"), std::string::npos);
    }
}

// 鹿 鸣 from 诗经, 婷 and 锴 that never meet, and frequent filler characters
// so that chance counts are small.
PairTables CountPairs() {
    std::vector<NameCharacter> characters;
    std::vector<std::string> pool;
    for (const char* hanzi : {"鹿", "鸣", "婷", "锴", "食", "野", "苹"}) {
        characters.push_back({hanzi, 'A', "中", ""});
        pool.push_back(hanzi);
    }
    PairCounter counter(characters, pool);
    ClassicPassage luming{ClassicGroup::kShijing, "诗经·小雅·鹿鸣", "",
                          "呦呦鹿鸣，食野之苹。我有嘉宾，鼓瑟吹笙。"};
    counter.Add(luming);
    // The same pair later in a lesser text: the 诗经 line stays the source.
    ClassicPassage later{ClassicGroup::kSongShi, "后来", "某人", "鹿鸣呦呦在，山深野草长。"};
    for (int i = 0; i < 6; ++i)
        counter.Add(later);
    ClassicPassage apart{ClassicGroup::kTangOther, "别处", "某人",
                         "婷婷山上花，人间何处寻。锴字不相逢，各在一方行。"};
    counter.Add(apart);
    return counter.Finish({});
}

const PairRow* FindPair(const PairTables& tables, int first, int second) {
    for (const PairRow& row : tables.pairs)
        if (row.first == first && row.second == second) return &row;
    return nullptr;
}

TEST(PairCounterTest, APairOfTheShijingHasAValueAndItsLineAsSource) {
    const PairTables tables = CountPairs();
    const PairRow* luming = FindPair(tables, 0, 1);
    ASSERT_NE(luming, nullptr);
    EXPECT_EQ(luming->adjacent, 7);
    EXPECT_EQ(luming->value, 3);
    ASSERT_GE(luming->source, 1);
    const SourceLine& line = tables.lines[static_cast<size_t>(luming->source) - 1];
    EXPECT_EQ(line.text, "呦呦鹿鸣，食野之苹。");
    EXPECT_EQ(tables.passages[static_cast<size_t>(line.passage) - 1].book, "诗经·小雅·鹿鸣");
}

TEST(PairCounterTest, APairFoundNowhereHasNoRow) {
    const PairTables tables = CountPairs();
    EXPECT_EQ(FindPair(tables, 2, 3), nullptr);  // 婷锴: in one passage, never in one line
    EXPECT_EQ(FindPair(tables, 3, 2), nullptr);
    EXPECT_EQ(FindPair(tables, 1, 0), nullptr);  // 鸣鹿: never in this order
}

TEST(PairCounterTest, ThePairValueAsksForMoreThanChance) {
    EXPECT_EQ(PairValue(0, 0.0, true), 3);     // a good common word
    EXPECT_EQ(PairValue(12, 0.5, false), 3);   // often, far above chance
    EXPECT_EQ(PairValue(12, 4.0, false), 2);   // three times chance
    EXPECT_EQ(PairValue(12, 10.0, false), 0);  // common characters that only meet
    EXPECT_EQ(PairValue(2, 1.0, false), 1);
    EXPECT_EQ(PairValue(1, 0.01, false), 0);  // once is chance
    EXPECT_EQ(PairValue(0, 0.0, false), 0);
}

}  // namespace
}  // namespace namedata
