// Poets and poems read from a small name database.
#include <gtest/gtest.h>

#include "reading/poem_library.h"
#include "reading/poem_page.h"
#include "support/fixture_database.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using test::FixtureDatabase;
using test::LoadedFixture;

FixtureDatabase PoemFixture() {
    FixtureDatabase content;
    // QH_Poet: Id, Poet, PoemCount, OrderId (listed by OrderId, not by Id).
    content
        .AddRow("QH_Poet",
                {std::int64_t{1}, std::string("杜甫"), std::string("2"), std::int64_t{2}})
        .AddRow("QH_Poet",
                {std::int64_t{2}, std::string("李白"), std::string("2"), std::int64_t{1}})
        .AddRow("QH_Poet",
                {std::int64_t{3}, std::string("王维"), std::string("0"), std::int64_t{3}});
    // QH_全唐诗: Id, 标题, 作者, 内容, 首字母, 内容长度.
    auto poem = [&](int id, const char* title, const char* poet, const char* text,
                    const char* initials) {
        content.AddRow("QH_全唐诗", {std::int64_t{id}, std::string(title), std::string(poet),
                                     std::string(text), std::string(initials), std::int64_t{0}});
    };
    poem(1, "静夜思", "李白", "床前明月光，疑是地上霜。举头望明月，低头思故乡。", "明月");
    poem(2, "春望", "杜甫", "国破山河在，城春草木深。", "春");
    poem(3, "月夜", "杜甫", "今夜鄜州月，闺中只独看。", "");
    poem(4, "春望", "李白", "同题的另一首。", "");
    poem(5, "<b>\"引号\"</b>", "李白", "a<b & c", "");
    return content;
}

std::vector<std::string> Titles(const std::vector<PoemEntry>& poems) {
    std::vector<std::string> titles;
    for (const PoemEntry& poem : poems)
        titles.push_back(GbkToUtf8(poem.title));
    return titles;
}

TEST(PoemLibraryTest, PoetsFollowTheirOrderNumbers) {
    LoadedFixture fixture(PoemFixture());
    std::vector<std::string> poets;
    for (const std::string& poet : ListPoets(fixture.db()))
        poets.push_back(GbkToUtf8(poet));
    EXPECT_EQ(poets, (std::vector<std::string>{"李白", "杜甫", "王维"}));
}

TEST(PoemLibraryTest, APoetsPoemsInTableOrder) {
    LoadedFixture fixture(PoemFixture());
    EXPECT_EQ(Titles(ListPoems(fixture.db(), "杜甫"_gbk)),
              (std::vector<std::string>{"春望", "月夜"}));
    EXPECT_EQ(Titles(ListPoems(fixture.db(), "李白"_gbk)),
              (std::vector<std::string>{"静夜思", "春望", "<b>\"引号\"</b>"}));
    EXPECT_TRUE(ListPoems(fixture.db(), "王维"_gbk).empty());
}

TEST(PoemLibraryTest, ANameWithADoubleQuoteMatchesNothing) {
    LoadedFixture fixture(PoemFixture());
    EXPECT_TRUE(ListPoems(fixture.db(), "李白\" or \"1\"=\"1"_gbk).empty());
}

TEST(PoemLibraryTest, TwoPoemsOfOneTitleEachShowTheirOwnText) {
    LoadedFixture fixture(PoemFixture());
    const PoemEntry du_fu = ListPoems(fixture.db(), "杜甫"_gbk).at(0);
    const PoemEntry li_bai = ListPoems(fixture.db(), "李白"_gbk).at(1);
    EXPECT_EQ(GbkToUtf8(ReadPoem(fixture.db(), du_fu.row).content), "国破山河在，城春草木深。");
    const Poem other = ReadPoem(fixture.db(), li_bai.row);
    EXPECT_EQ(GbkToUtf8(other.content), "同题的另一首。");
    EXPECT_EQ(GbkToUtf8(other.poet), "李白");
}

TEST(PoemLibraryTest, AMissingRowReadsAsEmptyTexts) {
    LoadedFixture fixture(PoemFixture());
    const Poem missing = ReadPoem(fixture.db(), 999);
    EXPECT_EQ(missing.content, "");
    EXPECT_EQ(missing.initials, "");
}

TEST(PoemPageTest, EachSentenceEndsALineAndTextStaysText) {
    const Poem poem{"<b>\"引号\"</b>"_gbk, "李白"_gbk, "床前明月光，疑是地上霜。a<b & c？"_gbk, ""};
    const std::string page = GbkToUtf8(PoemPage(poem));
    EXPECT_NE(page.find("床前明月光，疑是地上霜。<br>a&lt;b &amp; c？<br>"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;&quot;引号&quot;&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<b>\""), std::string::npos);
    EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
}

}  // namespace
}  // namespace qinghe
