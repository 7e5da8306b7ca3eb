#include "base/durable_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace qinghe {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DurableFileTest, ReplacesTheTargetWithTheFinishedFile) {
    test::TempDir dir;
    std::ofstream(dir / "namedata.db") << "old";
    std::ofstream(dir / "namedata.db.building") << "new";
    ASSERT_TRUE(ReplaceFileDurably(dir / "namedata.db.building", dir / "namedata.db"));
    EXPECT_EQ(ReadBytes(dir / "namedata.db"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "namedata.db.building"));
}

TEST(DurableFileTest, FailureLeavesBothFilesAsTheyWere) {
    test::TempDir dir;
    // No finished file: nothing is renamed.
    std::ofstream(dir / "keep") << "old";
    EXPECT_FALSE(ReplaceFileDurably(dir / "missing", dir / "keep"));
    EXPECT_EQ(ReadBytes(dir / "keep"), "old");
    // A target that is a folder with content cannot be replaced.
    std::filesystem::create_directories(dir / "folder" / "inside");
    std::ofstream(dir / "finished") << "new";
    EXPECT_FALSE(ReplaceFileDurably(dir / "finished", dir / "folder"));
    EXPECT_EQ(ReadBytes(dir / "finished"), "new");
    EXPECT_TRUE(std::filesystem::exists(dir / "folder" / "inside"));
}

TEST(DurableFileTest, SyncsFilesAndFolders) {
    test::TempDir dir;
    std::ofstream(dir / "file") << "bytes";
    EXPECT_TRUE(SyncFile(dir / "file"));
    EXPECT_TRUE(SyncFolder(dir.path()));
    EXPECT_FALSE(SyncFile(dir / "missing"));
    EXPECT_FALSE(SyncFolder(dir / "file"));  // not a folder
}

}  // namespace
}  // namespace qinghe
