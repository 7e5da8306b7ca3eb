// The top of a high-score list on the real name database shows many
// different first characters, though most of its names score 100.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "db/name_database_loader.h"
#include "generation/generation_engine.h"
#include "support/recording_host.h"
#include "support/recording_messenger.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

TEST(RealNameOrderTest, TheFirstHundredHighScoreRowsHoldManyFirstCharacters) {
    if (!std::filesystem::exists(QINGHE_NAMEDATA_DB)) GTEST_SKIP() << "no name database";
    DbObject db;
    test::RecordingMessenger messenger;
    LoadNameDatabase(db, QINGHE_NAMEDATA_DB, messenger);
    ASSERT_TRUE(db.IsOpen());
    for (const char* surname : {"李", "王", "欧阳"}) {
        test::RecordingHost host;
        host.inputs.mode = GenerationMode::kHighScore;
        host.inputs.surname = Utf8ToGbk(surname);
        host.inputs.sex = "男"_gbk;
        host.inputs.name_length = "二字"_gbk;
        RunControl control;
        GenerationEngine(db, host, control, {20131001}).Run();
        auto rows = host.filled_rows(ResultList::kHighScore);
        ASSERT_GE(rows.size(), 100u) << surname;
        std::set<std::string> firsts;
        for (size_t i = 0; i < 100; ++i)
            firsts.insert(rows[i].name.substr(host.inputs.surname.size(), 2));
        EXPECT_GE(firsts.size(), 30u) << surname;
    }
}

}  // namespace
}  // namespace qinghe
