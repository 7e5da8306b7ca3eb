// The name database this build made, loaded once per test suite as the
// program loads it. Every test of a suite on it is skipped when the database
// has not been built.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "db/db_object.h"
#include "db/name_database_loader.h"
#include "support/recording_messenger.h"

namespace qinghe::test {

class RealNameDatabaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(QINGHE_NAMEDATA_DB)) return;
        db_ = std::make_unique<DbObject>();
        RecordingMessenger messenger;
        LoadNameDatabase(*db_, QINGHE_NAMEDATA_DB, messenger);
    }
    static void TearDownTestSuite() { db_.reset(); }
    void SetUp() override {
        if (!db_ || !db_->IsOpen()) GTEST_SKIP() << "the name database has not been built";
    }

    static inline std::unique_ptr<DbObject> db_;
};

}  // namespace qinghe::test
