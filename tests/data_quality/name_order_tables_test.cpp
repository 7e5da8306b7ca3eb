// The grades, pair values and classical sources in the real name database:
// every built-in pool character is graded, pairs from the classics carry a
// value and a source, a pair found nowhere carries neither, and the names
// parents kept in the rating come out in the best tiers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "db/name_database_loader.h"
#include "name_characters.h"
#include "quality/classical_source.h"
#include "quality/name_order_tables.h"
#include "quality/name_quality.h"
#include "real_name_database.h"
#include "text/gbk.h"

namespace qinghe {
namespace {

class RealNameOrderTablesTest : public test::RealNameDatabaseTest {
  protected:
    static void SetUpTestSuite() {
        RealNameDatabaseTest::SetUpTestSuite();
        if (db_) tables_ = NameOrderTables::Load(*db_);
    }
    static void TearDownTestSuite() {
        tables_.reset();
        RealNameDatabaseTest::TearDownTestSuite();
    }

    static NameOrderTables::Pair PairOf(const char* first, const char* second) {
        return tables_->PairOf(Utf8ToGbk(first), Utf8ToGbk(second));
    }
    static std::string SourceOf(const char* first, const char* second) {
        return GbkToUtf8(tables_->SourceTextOf(PairOf(first, second).source));
    }

    static std::shared_ptr<const NameOrderTables> tables_;
};

std::shared_ptr<const NameOrderTables> RealNameOrderTablesTest::tables_;

TEST_F(RealNameOrderTablesTest, EveryPoolCharacterHasAGradeAndASexFeel) {
    const std::vector<std::string> pool = namedata::BuiltinPoolCharacters();
    ASSERT_GE(pool.size(), 2000u);
    for (const std::string& character : pool)
        EXPECT_GE(tables_->PlaceOf(Utf8ToGbk(character)), 0) << character;
    // Spot checks of the team's judgement.
    EXPECT_EQ(tables_->GradeOf(Utf8ToGbk("婷")), (CharacterGrade{Grade::kA, SexFeel::kFemale}));
    EXPECT_EQ(tables_->GradeOf(Utf8ToGbk("磊")).sex, SexFeel::kMale);
}

TEST_F(RealNameOrderTablesTest, APairFromTheShijingHasAValueAndAPairFoundNowhereHasNone) {
    EXPECT_EQ(PairOf("鹿", "鸣").value, 3);
    EXPECT_GE(PairOf("思", "齐").value, 2);
    // Two graded characters the classics never put in one line.
    ASSERT_GE(tables_->PlaceOf(Utf8ToGbk("婷")), 0);
    ASSERT_GE(tables_->PlaceOf(Utf8ToGbk("锴")), 0);
    EXPECT_EQ(PairOf("婷", "锴").value, 0);
    EXPECT_EQ(PairOf("婷", "锴").source, 0u);
}

TEST_F(RealNameOrderTablesTest, SourcesAreTheBestKnownLines) {
    EXPECT_EQ(SourceOf("鹿", "鸣"), "出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。");
    EXPECT_EQ(SourceOf("思", "齐"),
              "出自《诗经·大雅·思齐》：思齐大任，文王之母，思媚周姜，京室之妇。");
    EXPECT_EQ(SourceOf("婷", "锴"), "");
    // The report looks the same source up without the loaded tables.
    std::optional<ClassicalSource> direct = LookUpSource(*db_, Utf8ToGbk("鹿"), Utf8ToGbk("鸣"));
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(GbkToUtf8(SourceText(*direct)), SourceOf("鹿", "鸣"));
    EXPECT_FALSE(LookUpSource(*db_, Utf8ToGbk("婷"), Utf8ToGbk("锴")).has_value());
}

// The girls' names parents kept in the first rating stand in the two best
// tiers, with a good sound and no sound-alike.
TEST_F(RealNameOrderTablesTest, TheNamesParentsKeptComeOutWell) {
    auto tier = [](const char* given) {
        const std::vector<std::string> chars = {std::string(given, 3),
                                                std::string(given).substr(3)};
        NameQualityInputs in;
        in.wanted = SexFeel::kFemale;
        in.first = tables_->GradeOf(Utf8ToGbk(chars[0]));
        if (chars[1].empty()) {
            in.length = 1;
        } else {
            in.second = tables_->GradeOf(Utf8ToGbk(chars[1]));
            in.pair_value = tables_->PairOf(Utf8ToGbk(chars[0]), Utf8ToGbk(chars[1])).value;
        }
        return NameQualityTier(NameQualityValue(in), in.length);
    };
    for (const char* given : {"炜婷", "炜涵", "炜晴", "炜雅", "晴", "涟", "漪", "瑶"})
        EXPECT_LE(tier(given), 1) << given;
}

}  // namespace
}  // namespace qinghe
