// The poem page and the article reader on the real name database: the poet
// with the most poems lists all of them, a poem's characters become its tick
// boxes, and every category lists its articles in the order of the team's
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/name_database_loader.h"
#include "reading/article_library.h"
#include "reading/poem_char_picker.h"
#include "reading/poem_library.h"
#include "real_name_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

namespace fs = std::filesystem;

class ReadingListsTest : public test::RealNameDatabaseTest {
  protected:
};

// The title of an article file: its first line without the "# ".
std::string FileTitle(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line.rfind("# ", 0) == 0 ? line.substr(2) : line;
}

TEST_F(ReadingListsTest, BaiJuyiListsAllHisPoems) {
    const std::string poet = "白居易"_gbk;
    const int stored =
        db_->Query("select count(*) from QH_全唐诗 where 作者=?"_gbk, {poet}).GetInt(0);
    const int most = db_->Query(
                            "select count(*) as n from QH_全唐诗 group by 作者 "
                            "order by n desc limit 1"_gbk)
                         .GetInt(0);
    const std::vector<PoemEntry> poems = ListPoems(*db_, poet);
    EXPECT_EQ(static_cast<int>(poems.size()), stored);
    EXPECT_EQ(stored, most) << "白居易 is the poet with the most poems";
    EXPECT_GE(poems.size(), 2000u);
    const bool has_song = std::any_of(poems.begin(), poems.end(), [](const PoemEntry& poem) {
        return GbkToUtf8(poem.title) == "长恨歌";
    });
    EXPECT_TRUE(has_song);
    // Every listed poem opens with its own text and poet.
    for (const PoemEntry& entry : poems) {
        const Poem poem = ReadPoem(*db_, entry.row);
        ASSERT_EQ(poem.title, entry.title);
        ASSERT_EQ(poem.poet, poet);
        ASSERT_FALSE(poem.content.empty()) << GbkToUtf8(entry.title);
    }
    const std::vector<std::string> poets = ListPoets(*db_);
    EXPECT_NE(std::find(poets.begin(), poets.end(), poet), poets.end());
}

TEST_F(ReadingListsTest, AQuietNightsThoughtGivesTwentyBoxesFourTicked) {
    const std::vector<PoemEntry> poems = ListPoems(*db_, "李白"_gbk);
    auto found = std::find_if(poems.begin(), poems.end(),
                              [](const PoemEntry& poem) { return poem.title == "静夜思"_gbk; });
    ASSERT_NE(found, poems.end());
    const Poem poem = ReadPoem(*db_, found->row);
    const std::vector<PoemCharBox> boxes = PoemCharBoxes(poem.content, poem.initials);
    ASSERT_EQ(boxes.size(), 20u);
    std::string ticked;
    for (const PoemCharBox& box : boxes)
        if (box.ticked) ticked += box.caption;
    EXPECT_EQ(GbkToUtf8(ticked), "床疑举低");
}

TEST_F(ReadingListsTest, EveryCategoryListsItsArticlesInFileOrder) {
    const fs::path articles = fs::path(QINGHE_TEAM_DATA_DIR) / "articles";
    int categories = 0;
    for (const char* table : {"育儿百科", "算命风水"}) {
        for (const fs::directory_entry& folder : fs::directory_iterator(articles / table)) {
            if (!folder.is_directory()) continue;
            std::vector<fs::path> files;
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
                if (file.path().extension() == ".md") files.push_back(file.path());
            std::sort(files.begin(), files.end());
            std::vector<std::string> expected;
            for (const fs::path& file : files)
                expected.push_back(FileTitle(file));

            const std::string category = folder.path().filename().string();
            std::vector<std::string> listed;
            for (const ArticleEntry& entry :
                 ListArticles(*db_, Utf8ToGbk(table), Utf8ToGbk(category))) {
                listed.push_back(GbkToUtf8(entry.title));
                EXPECT_FALSE(ReadArticle(*db_, Utf8ToGbk(table), entry.row).body.empty())
                    << listed.back();
            }
            EXPECT_EQ(listed, expected) << table << " " << category;
            ++categories;
        }
    }
    EXPECT_EQ(categories, 45);
}

}  // namespace
}  // namespace qinghe
