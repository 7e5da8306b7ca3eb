// The team's files behind the reading tables: English names, surname pages,
// article folders, the poem source files and the luck-word rule.
#include <gtest/gtest.h>

#include <fstream>

#include "article_collection.h"
#include "english_names.h"
#include "luck_rules.h"
#include "source_files.h"
#include "support/temp_dir.h"
#include "surname_pages.h"
#include "tang_poem_source.h"

namespace namedata {
namespace {

const GbkRepertoire& Gbk() {
    static const GbkRepertoire gbk;
    return gbk;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Runs `load` and expects a BuildError whose text holds `where`.
template <typename Load>
void ExpectBuildError(Load load, const std::string& where) {
    try {
        load();
        ADD_FAILURE() << "expected an error at " << where;
    } catch (const BuildError& error) {
        EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
    }
}

TEST(TsvRowErrorTest, AMalformedRowIsNamedByFileAndLine) {
    qinghe::test::TempDir dir;
    Write(dir / "a.tsv", "汉字\t基本解释\n# 注释\n明\t光亮\n亮\n");
    ExpectBuildError([&] { ReadTsv(dir / "a.tsv", {"汉字", "基本解释"}); }, "a.tsv:4: expected 2");
    Write(dir / "b.tsv", "字\t解释\n");
    ExpectBuildError([&] { ReadTsv(dir / "b.tsv", {"汉字", "基本解释"}); }, "b.tsv:1:");
}

const char* const kEnglishHeader = "Name\tSex\tCnword\tMean\tLanguag\tMorphology\n";

TEST(EnglishNamesTest, KeysLengthsAndSexFollowTheRow) {
    qinghe::test::TempDir dir;
    Write(dir / "e.tsv", std::string(kEnglishHeader) +
                             "Michael\t1\t迈克尔\t谁能像神\t希伯来语\t传统名字\n"
                             "Charlotte\t2\t夏洛特\t自由的人\t法语\tCharles 的女性形式\n"
                             "Shawn\t3\t肖恩\t上帝是仁慈的\t爱尔兰语\tJohn 的变体\n"
                             "Theo\t1\t西奥\t神的礼物\t希腊语\tTheodore 的昵称\n"
                             "McKenzie\t2\t麦肯齐\t英俊的人\t苏格兰盖尔语\t姓氏作名\n");
    auto names = LoadEnglishNames(dir / "e.tsv", Gbk());
    ASSERT_EQ(names.size(), 5u);
    struct Expected {
        const char *initial, *initial2;
        int length, sex;
    };
    const Expected expected[] = {
        {"m", "", 7, 1}, {"c", "ch", 9, 2}, {"s", "sh", 5, 3}, {"t", "th", 4, 1}, {"m", "", 8, 2}};
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].initial, expected[i].initial) << names[i].name;
        EXPECT_EQ(names[i].initial2, expected[i].initial2) << names[i].name;
        EXPECT_EQ(names[i].length, expected[i].length) << names[i].name;
        EXPECT_EQ(names[i].sex, expected[i].sex) << names[i].name;
    }
    EXPECT_EQ(names[1].chinese, "夏洛特");
    EXPECT_EQ(names[1].meaning, "自由的人");
    EXPECT_EQ(names[1].language, "法语");
    EXPECT_EQ(names[1].morphology, "Charles 的女性形式");
}

TEST(EnglishNamesTest, BadRowsStopTheBuild) {
    const char* const rows[] = {
        "Emma\t4\t艾玛\t完整的\t德语\t传统名字\n",      // sex
        "emma\t2\t艾玛\t完整的\t德语\t传统名字\n",      // not capitalised
        "Emma Lee\t2\t艾玛\t完整的\t德语\t传统名字\n",  // two words
        "Emma\t2\t\t完整的\t德语\t传统名字\n",          // no Cnword
        "Emma\t2\t艾玛\t这一条意思写得太长太长太长太长太长太长了啊\t德语\t传统名字\n",
        "Emma\t2\t艾玛\t完整的\t德语\t传统名字\nEmma\t2\t艾玛\t完整的\t德语\t传统名字\n",
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        qinghe::test::TempDir dir;
        Write(dir / "e.tsv", std::string(kEnglishHeader) + row);
        ExpectBuildError([&] { LoadEnglishNames(dir / "e.tsv", Gbk()); }, "e.tsv:");
    }
}

TEST(SurnamePagesTest, OneRowPerSurnameInListOrder) {
    qinghe::test::TempDir dir;
    Write(dir / "common_surnames.tsv", "排名\t姓\t拼音\n1\t王\twáng\n2\t欧阳\tōu yáng\n");
    Write(dir / "surname_pages.tsv",
          "姓\t姓氏起源\t聚集地\t历史名人\n"
          "王\t出自姬姓。\t遍布全国。\t王羲之（东晋）：书法家|王维（唐）：诗人\n"
          "欧阳\t出自姒姓。\t江西较多。\t欧阳修（北宋）：文学家\n");
    auto pages = LoadSurnamePages(dir.path(), Gbk());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].famous_people, "王羲之（东晋）：书法家<BR>王维（唐）：诗人");
    EXPECT_EQ(pages[1].surname, "欧阳");

    Write(dir / "surname_pages.tsv",
          "姓\t姓氏起源\t聚集地\t历史名人\n欧阳\t起源。\t各地。\t名人\n");
    ExpectBuildError([&] { LoadSurnamePages(dir.path(), Gbk()); }, "surname_pages.tsv:2:");
    Write(dir / "surname_pages.tsv", "姓\t姓氏起源\t聚集地\t历史名人\n王\t起源。\t\t名人\n");
    ExpectBuildError([&] { LoadSurnamePages(dir.path(), Gbk()); }, "surname_pages.tsv:2:");
    Write(dir / "surname_pages.tsv", "姓\t姓氏起源\t聚集地\t历史名人\n王\t起源。\t各地。\t名人\n");
    ExpectBuildError([&] { LoadSurnamePages(dir.path(), Gbk()); }, "no page for 欧阳");
}

TEST(ArticleCollectionTest, CategoriesInListOrderArticlesInFileOrder) {
    qinghe::test::TempDir dir;
    Write(dir / "categories.tsv",
          "分类ID\t表\t分类标题\nbeiyun\t育儿百科\t备孕百科\nqiming\t算命风水\t起名知识\n"
          "yunqi\t育儿百科\t孕期百科\n");
    Write(dir / "育儿百科" / "备孕百科" / "02.md", "# 第二篇\n\n正文二。\n");
    Write(dir / "育儿百科" / "备孕百科" / "01.md", "# 第一篇\n\n正文一。\n");
    Write(dir / "育儿百科" / "孕期百科" / "01.md", "# 第三篇\n\n正文三。\n");
    Write(dir / "算命风水" / "起名知识" / "01.md", "# 第一篇\n\n同名不同表，可以。\n");
    ArticleTables tables = LoadArticles(dir.path(), Gbk());
    ASSERT_EQ(tables.parenting.size(), 3u);
    EXPECT_EQ(tables.parenting[0].title, "第一篇");
    EXPECT_EQ(tables.parenting[1].title, "第二篇");
    EXPECT_EQ(tables.parenting[2].category, "孕期百科");
    EXPECT_EQ(tables.parenting[2].category_id, "yunqi");
    EXPECT_EQ(tables.parenting[2].html, "<p>正文三。</p>\n");
    ASSERT_EQ(tables.lore.size(), 1u);
    EXPECT_EQ(tables.lore[0].category, "起名知识");

    Write(dir / "育儿百科" / "孕期百科" / "02.md", "# 第一篇\n\n标题重了。\n");
    ExpectBuildError([&] { LoadArticles(dir.path(), Gbk()); },
                     "02.md:1: the title is already used");
    std::filesystem::remove(dir / "育儿百科" / "孕期百科" / "02.md");
    Write(dir / "育儿百科" / "孕期百科" / "notes.txt", "草稿");
    ExpectBuildError([&] { LoadArticles(dir.path(), Gbk()); }, "notes.txt");
    std::filesystem::remove(dir / "育儿百科" / "孕期百科" / "notes.txt");
    Write(dir / "育儿百科" / "孕前百科" / "01.md", "# 错字\n\n目录名写错了。\n");
    ExpectBuildError([&] { LoadArticles(dir.path(), Gbk()); }, "孕前百科");
    std::filesystem::remove_all(dir / "育儿百科" / "孕前百科");
    std::filesystem::remove_all(dir / "算命风水" / "起名知识");
    ExpectBuildError([&] { LoadArticles(dir.path(), Gbk()); }, "missing input");
}

TEST(TangPoemSourceTest, FilesAreReadInNumberOrderAndCheck) {
    qinghe::test::TempDir dir;
    ExpectBuildError([&] { LoadTangPoems(dir / "quantangshi"); }, "chinese-poetry");
    for (int i = 0; i < 50; ++i)
        Write(dir / ("poet.tang." + std::to_string(i * 1000) + ".json"),
              R"([{"author":"李白","title":"詩)" + std::to_string(i) +
                  R"(","paragraphs":["床前看月光，疑是地上霜。"],"tags":["唐诗三百首"]}])");
    auto poems = LoadTangPoems(dir.path());
    ASSERT_EQ(poems.size(), 50u);
    EXPECT_EQ(poems[2].title, "詩2");
    EXPECT_EQ(poems[2].tags, std::vector<std::string>{"唐诗三百首"});
    std::filesystem::remove(dir / "poet.tang.3000.json");
    ExpectBuildError([&] { LoadTangPoems(dir.path()); }, "poet.tang.3000.json");
    Write(dir / "poet.tang.3000.json", R"([{"author":"李白","title":)");
    ExpectBuildError([&] { LoadTangPoems(dir.path()); }, "poet.tang.3000.json");
}

TEST(LuckRulesTest, VerdictsAndLevelsMapOntoTheFiveWords) {
    qinghe::test::TempDir dir;
    std::string verdicts = "三才\t通行判断\n";
    const char* const steps[] = {"大吉", "中吉", "吉", "吉多于凶", "吉凶参半", "凶多于吉", "大凶"};
    const char* const elements[] = {"木", "火", "土", "金", "水"};
    int i = 0;
    for (const char* h : elements)
        for (const char* p : elements)
            for (const char* e : elements)
                verdicts += std::string(h) + p + e + "\t" + steps[i++ % 7] + "\n";
    Write(dir / "three_talents_verdicts.tsv", verdicts);
    std::string levels = "Id\t通行判断\t程度\n";
    const char* const kinds[][2] = {
        {"吉", "上上"}, {"吉", ""}, {"半吉", ""}, {"凶", ""}, {"凶", "最凶"}};
    for (int n = 1; n <= 81; ++n)
        levels +=
            std::to_string(n) + "\t" + kinds[(n - 1) % 5][0] + "\t" + kinds[(n - 1) % 5][1] + "\n";
    Write(dir / "eighty_one_levels.tsv", levels);

    LuckReference rule = LoadLuckReference(dir.path());
    const std::pair<const char*, const char*> keys[] = {
        {"木木木", "大吉"}, {"木木火", "吉"}, {"木木土", "吉"},  {"木木金", "中"},
        {"木木水", "中"},   {"木火木", "凶"}, {"木火火", "大凶"}};
    for (const auto& [key, word] : keys)
        EXPECT_EQ(rule.three_talents.at(key), word) << key;
    const char* const words[] = {"大吉", "吉", "中", "凶", "大凶"};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(rule.numbers.at(n), words[(n - 1) % 5]) << n;

    Write(dir / "eighty_one_levels.tsv", "Id\t通行判断\t程度\n1\t吉\t最凶\n");
    ExpectBuildError([&] { LoadLuckReference(dir.path()); }, "eighty_one_levels.tsv:2:");
    Write(dir / "three_talents_verdicts.tsv", "三才\t通行判断\n木木木\t半吉半凶\n");
    ExpectBuildError([&] { LoadLuckReference(dir.path()); }, "three_talents_verdicts.tsv:2:");
}

TEST(LuckRulesTest, TextsMayNotContradictTheirWord) {
    EXPECT_EQ(ConflictingVerdictPhrase("中", "整体吉多于凶，仍有隐忧。"), "");
    EXPECT_EQ(ConflictingVerdictPhrase("中", "天人比和，吉凶参半。"), "");
    EXPECT_EQ(ConflictingVerdictPhrase("吉", "整体属吉多于凶之配。"), "吉多于凶");
    EXPECT_EQ(ConflictingVerdictPhrase("凶", "人格受克，属大凶之配。"), "大凶");
    EXPECT_EQ(ConflictingVerdictPhrase("大凶", "水火相克，属大凶之配。"), "");
    EXPECT_EQ(ConflictingVerdictPhrase("吉", "上下相生，大吉大利。"), "大吉");
    EXPECT_EQ(ConflictingVerdictPhrase("吉", "上下相生，整体属吉。"), "");
}

}  // namespace
}  // namespace namedata
