#include "base/output_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace qinghe {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A regular file where the folder should be: no one, root included, can
// create files under it.
std::filesystem::path BlockedFolder(const test::TempDir& dir) {
    std::ofstream(dir / "blocked") << "x";
    return dir / "blocked" / "data";
}

TEST(OutputDirectoryTest, WritesIntoTheFirstFolderThatTakesTheFile) {
    test::TempDir dir;
    auto written = WriteOutputFile("temp.html", "<p>1</p>", {dir / "data", dir / "user"});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, dir / "data" / "temp.html");
    EXPECT_EQ(ReadAll(*written), "<p>1</p>");
    // Rewriting replaces the whole file and leaves no temporary file.
    WriteOutputFile("temp.html", "2", {dir / "data"});
    EXPECT_EQ(ReadAll(dir / "data" / "temp.html"), "2");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data"), {}), 1);
}

TEST(OutputDirectoryTest, AnUnwritableRunFolderFallsBackToTheUserFolder) {
    test::TempDir dir;
    auto written = WriteOutputFile("NameList.txt", "rows", {BlockedFolder(dir), dir / "user"});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, dir / "user" / "NameList.txt");
    EXPECT_EQ(ReadAll(*written), "rows");
}

TEST(OutputDirectoryTest, NoWritableFolderIsReportedAndTheOldFileKept) {
    test::TempDir dir;
    EXPECT_FALSE(WriteOutputFile("a.txt", "x", {BlockedFolder(dir)}).has_value());
    // A folder standing where the file should go cannot be replaced.
    std::filesystem::create_directories(dir / "data" / "temp.html");
    EXPECT_FALSE(WriteFileAtomically(dir / "data" / "temp.html", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "temp.html"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data"), {}), 1);
}

TEST(OutputDirectoryTest, UserDataFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", "/somewhere/share", 1);
    EXPECT_EQ(UserDataDirectory(), std::filesystem::path("/somewhere/share/qinghe/data"));
    setenv("XDG_DATA_HOME", "relative", 1);  // ignored, as the XDG rule says
    EXPECT_EQ(UserDataDirectory().filename(), "data");
    EXPECT_NE(UserDataDirectory().string().rfind("relative", 0), 0u);
    if (old != nullptr)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace qinghe
