// Checks of the reading tables of the real name database: the Tang poems and
// their poets, the English names, the surname pages and the articles, and
// the luck words of the numerology tables against their documented rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "db/name_database_loader.h"
#include "db/name_database_schema.h"
#include "generation/generation_engine.h"
#include "luck_rules.h"
#include "real_name_database.h"
#include "support/recording_host.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

// The database as the program loads it (GBK texts), once for the suite.
class ReadingTablesTest : public test::RealNameDatabaseTest {
  protected:
    // Converts the UTF-8 SQL to GBK, since the loaded database holds GBK table and column names.
    // It then returns the first column of the first row, which suits count(*) queries. Bound
    // values are passed as given, so any text value must already be GBK.
    static int Count(const std::string& utf8_sql, std::initializer_list<SqlValue> values = {}) {
        return db_->Query(Utf8ToGbk(utf8_sql), values).GetInt(0);
    }
    // Binds the one value after converting it to GBK, reads the given column of the first matching
    // row only, and converts that text back to UTF-8, so expectations can be written as UTF-8
    // literals. Any later rows that match are never looked at.
    static std::string FirstText(const std::string& utf8_sql, const std::string& utf8_value,
                                 int column) {
        return GbkToUtf8(db_->Query(Utf8ToGbk(utf8_sql), {Utf8ToGbk(utf8_value)}).GetText(column));
    }
};

TEST_F(ReadingTablesTest, PoemAndPoetCounts) {
    EXPECT_GE(Count("select count(*) from QH_全唐诗"), 50000);
    EXPECT_GE(Count("select count(*) from QH_Poet"), 3000);
    // Every poet has poems, as many as the poet list says; every poem has its poet.
    std::map<std::string, int> poems_by_poet;
    // Builds a map from author to poem count. The keys are left in GBK so they compare directly
    // with the poet names read from QH_Poet below.
    RecordSet counts = db_->Query("select 作者, count(*) from QH_全唐诗 group by 作者"_gbk);
    for (bool row = counts.HasRow(); row; row = counts.MoveNext())
        poems_by_poet[counts.GetText(0)] = counts.GetInt(1);
    RecordSet poets = db_->Query("select * from QH_Poet");
    size_t listed = 0;
    // Column 1 of QH_Poet holds the poet's name and column 2 the poem count. Here, listed counts
    // the poet rows. The operator[] lookup adds a zero entry for a listed poet who has no poems,
    // so such a poet also shows up in the size comparison after the loop.
    for (bool row = poets.HasRow(); row; row = poets.MoveNext(), ++listed) {
        EXPECT_GE(poets.GetInt(2), 1) << GbkToUtf8(poets.GetText(1));
        EXPECT_EQ(poems_by_poet[poets.GetText(1)], poets.GetInt(2)) << GbkToUtf8(poets.GetText(1));
    }
    EXPECT_EQ(listed, poems_by_poet.size());
    // OrderId values are unique only if the number of distinct OrderIds equals the number of rows.
    EXPECT_EQ(Count("select count(distinct OrderId) from QH_Poet"),
              Count("select count(*) from QH_Poet"));
}

TEST_F(ReadingTablesTest, TheBestKnownPoetsOpenThePoetList) {
    // The list is ordered by OrderId. The three famous poets must fall within the first five
    // entries, and the three names used for unknown authors within the last twelve.
    RecordSet poets = db_->Query("select * from QH_Poet order by OrderId ASC");
    std::vector<std::string> order;
    for (bool row = poets.HasRow(); row; row = poets.MoveNext())
        order.push_back(GbkToUtf8(poets.GetText(1)));
    ASSERT_GT(order.size(), 10u);
    const std::vector<std::string> top(order.begin(), order.begin() + 5);
    for (const char* poet : {"李白", "杜甫", "白居易"})
        EXPECT_NE(std::find(top.begin(), top.end(), poet), top.end()) << poet;
    // The unknown hands come last.
    const std::vector<std::string> tail(order.end() - 12, order.end());
    for (const char* poet : {"不详", "无名氏", "佚名"})
        EXPECT_NE(std::find(tail.begin(), tail.end(), poet), tail.end()) << poet;
}

TEST_F(ReadingTablesTest, PoemsReadAsParentsLearntThem) {
    struct Case {
        const char* title;
        const char* author;
        const char* body;
    };
    // The first row a title finds, as the poem reader shows it.
    const Case cases[] = {
        {"静夜思", "李白", "床前明月光，疑是地上霜。举头望明月，低头思故乡。"},
        {"春晓", "孟浩然", "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。"},
        {"登鹳雀楼", "王之涣", "白日依山尽，黄河入海流。欲穷千里目，更上一层楼。"},
        {"相思", "王维", "红豆生南国，秋来发故枝。愿君多采撷，此物最相思。"},
        {"游子吟", "孟郊",
         "慈母手中线，游子身上衣。临行密密缝，意恐迟迟归。谁言寸草心，报得三春晖。"},
        {"枫桥夜泊", "张继", "月落乌啼霜满天，江枫渔火对愁眠。姑苏城外寒山寺，夜半钟声到客船。"},
        {"送元二使安西", "王维",
         "渭城朝雨浥轻尘，客舍青青柳色新。劝君更尽一杯酒，西出阳关无故人。"},
    };
    // Column 2 holds the author and column 3 the full text with Chinese punctuation. Both are
    // compared as UTF-8 after conversion.
    for (const Case& c : cases) {
        EXPECT_EQ(FirstText("select * from QH_全唐诗 where 标题=?", c.title, 2), c.author)
            << c.title;
        EXPECT_EQ(FirstText("select * from QH_全唐诗 where 标题=?", c.title, 3), c.body) << c.title;
    }
    // Column 4 holds the first character of each line of the poem: for 静夜思 these are 床, 疑, 举 and
    // 低.
    EXPECT_EQ(FirstText("select * from QH_全唐诗 where 标题=?", "静夜思", 4), "床疑举低");
    EXPECT_EQ(FirstText("select * from QH_全唐诗 where 标题=?", "静夜思", 5), "24");
}

TEST_F(ReadingTablesTest, APoetsPoemsEachOpenThemselves) {
    // Titles are unique within a poet, so every poem in a poet's list opens itself.
    EXPECT_EQ(Count("select count(*) from (select 1 from QH_全唐诗 group by 作者, 标题 having "
                    "count(*) > 1)"),
              0);
    RecordSet poems = db_->Query("select * from QH_全唐诗"_gbk);
    int checked = 0;
    for (bool row = poems.HasRow(); row; row = poems.MoveNext(), ++checked) {
        const std::string body = GbkToUtf8(poems.GetText(3));
        const std::string initials = GbkToUtf8(poems.GetText(4));
        ASSERT_FALSE(body.empty()) << GbkToUtf8(poems.GetText(1));
        ASSERT_FALSE(initials.empty()) << GbkToUtf8(poems.GetText(1));
        // The initials are characters of the poem, so the picker ticks them.
        ASSERT_NE(body.find(initials.substr(0, 3)), std::string::npos)
            << GbkToUtf8(poems.GetText(1));
    }
    // Here, checked counts every row visited, and its floor matches the poem count required in
    // PoemAndPoetCounts.
    EXPECT_GE(checked, 50000);
}

// Every text of every table is one the program can hold in GBK.
TEST_F(ReadingTablesTest, NoTextHoldsACharacterOutsideGbk) {
    // The file is opened directly with the UTF-8 border rather than through db_, so texts come
    // back as stored. Each text is sent through UTF-8 to GBK and back; a character GBK cannot hold
    // changes on the way and the texts differ.
    DbObject file(TextBorder::kUtf8);
    ASSERT_TRUE(file.Open(QINGHE_NAMEDATA_DB));
    for (const TableSchema& table : NameDatabaseTables(TextBorder::kUtf8)) {
        RecordSet rows = file.Query("select * from " + table.name);
        int bad = 0;
        for (bool row = rows.HasRow(); row; row = rows.MoveNext()) {
            for (size_t column = 0; column < table.fields.size(); ++column) {
                const std::string text = rows.GetText(static_cast<int>(column));
                // The pre-increment test prints at most the first five bad texts per table, while
                // bad still counts all of them for the per-table check.
                if (GbkToUtf8(Utf8ToGbk(text)) != text && ++bad <= 5)
                    ADD_FAILURE() << table.name << "." << table.fields[column].name << ": "
                                  << text.substr(0, 300);
            }
        }
        EXPECT_EQ(bad, 0) << table.name;
    }
}

// The English mode, run the way the window runs it, for a character of every
// pinyin initial the name database holds.
TEST_F(ReadingTablesTest, EveryEnglishKeyFindsNamesForEverySexCode) {
    EXPECT_GE(Count("select count(*) from QH_EName"), 2000);
    std::map<std::string, std::string> first_by_start;  // initial or first letter → a character
    RecordSet chars = db_->Query("select * from QH_CNWord");
    // Each character's pinyin initial is used as its key; where the initial is empty, the first
    // letter of its plain pinyin is used instead. Characters with neither are skipped, and emplace
    // keeps only the first character met for each key.
    for (bool row = chars.HasRow(); row; row = chars.MoveNext()) {
        std::string start = chars.GetText(kCnWordInitial);
        if (start.empty()) start = chars.GetText(kCnWordPinyinPlain).substr(0, 1);
        if (!start.empty()) first_by_start.emplace(start, chars.GetText(kCnWordHanzi));
    }
    EXPECT_GE(first_by_start.size(), 22u);
    // The array is indexed directly by sex code. Entry 0 is unused, codes 1 and 2 need at least 8
    // names each, and code 3 needs at least 3.
    const int minimum[] = {0, 8, 8, 3};
    std::map<int, std::set<size_t>> lengths;  // sex code → name lengths found
    for (const auto& [start, hanzi] : first_by_start) {
        for (int sex : {1, 2, 3}) {
            // Each run gets a fresh host and RunControl, so rows from one run never mix into the
            // next. The surname and sex are GBK, and the given character is the GBK text taken
            // from QH_CNWord.
            test::RecordingHost host;
            host.inputs.mode = GenerationMode::kEnglish;
            host.inputs.surname = "李"_gbk;
            host.inputs.sex = "男"_gbk;
            host.inputs.english_given = hanzi;
            host.inputs.english_gender = sex;
            RunControl control;
            GenerationEngine(*db_, host, control, {1}).Run();
            auto rows = host.english_rows();
            EXPECT_GE(rows.size(), static_cast<size_t>(minimum[sex]))
                << "initial " << start << " (" << GbkToUtf8(hanzi) << "), sex code " << sex;
            // This records every name size seen for the sex code, across all initials, so the
            // final loop can require each size from 3 to 6.
            for (const auto& row : rows)
                lengths[sex].insert(row.name.size());
        }
    }
    // With the name-length boxes at 3 to 6, every length finds names.
    for (int sex : {1, 2, 3})
        for (size_t length = 3; length <= 6; ++length)
            EXPECT_EQ(lengths[sex].count(length), 1u)
                << "sex code " << sex << ", " << length << " letters";
}

TEST_F(ReadingTablesTest, EverySurnameHasItsPage) {
    EXPECT_GE(Count("select count(*) from QH_百家姓"), 560);
    // No surname row may have an empty origin, region or famous-people column.
    EXPECT_EQ(Count("select count(*) from QH_百家姓 where 姓氏起源='' or 聚集地='' or 历史名人=''"),
              0);
    for (const char* surname :
         {"王", "李", "张", "欧阳", "司马", "诸葛", "上官", "东方", "皇甫", "尉迟", "公孙"}) {
        // Column 2 is the origin text. Its size is counted in UTF-8 bytes, so 60 bytes is about 20
        // Chinese characters.
        EXPECT_GT(FirstText("select * from QH_百家姓 where 姓=?", surname, 2).size(), 60u)
            << surname;
        EXPECT_FALSE(FirstText("select * from QH_百家姓 where 姓=?", surname, 3).empty())
            << surname;
        EXPECT_FALSE(FirstText("select * from QH_百家姓 where 姓=?", surname, 4).empty())
            << surname;
    }
}

// The 45 menu items, in menu order, with their tables.
const std::pair<const char*, const char*> kArticleMenu[] = {
    {"育儿百科", "备孕百科"},  {"育儿百科", "孕期百科"},   {"育儿百科", "分娩百科"},
    {"育儿百科", "0-1岁百科"}, {"育儿百科", "1-3岁百科"},  {"育儿百科", "3-6岁百科"},
    {"育儿百科", "孕育指南"},  {"育儿百科", "教育早知道"}, {"育儿百科", "胎教"},
    {"育儿百科", "早教资源"},  {"育儿百科", "才艺培养"},   {"育儿百科", "游戏玩具"},
    {"育儿百科", "智力开发"},  {"育儿百科", "行为心理"},   {"育儿百科", "学前教育"},
    {"育儿百科", "母乳喂养"},  {"育儿百科", "人工喂养"},   {"育儿百科", "补钙攻略"},
    {"育儿百科", "辅食添加"},  {"育儿百科", "营养元素"},   {"育儿百科", "食疗保健"},
    {"育儿百科", "食谱大全"},  {"育儿百科", "饮食宜忌"},   {"育儿百科", "均衡营养"},
    {"育儿百科", "护理保健"},  {"育儿百科", "生长发育"},   {"育儿百科", "体格检查"},
    {"育儿百科", "预防免疫"},  {"育儿百科", "成人疾病"},   {"育儿百科", "儿科疾病"},
    {"育儿百科", "药物手册"},  {"育儿百科", "出行安全"},   {"育儿百科", "用品安全"},
    {"育儿百科", "家居安全"},  {"育儿百科", "宠物安全"},   {"育儿百科", "医药安全"},
    {"育儿百科", "食品安全"},  {"育儿百科", "幼儿园安全"}, {"算命风水", "起名知识"},
    {"算命风水", "算命知识"},  {"算命风水", "星座算命"},   {"算命风水", "相术算命"},
    {"算命风水", "血型算命"},  {"算命风水", "风水知识"},   {"算命风水", "开运技巧"},
};

// The characters of an article as a reader counts them: Chinese characters
// and Chinese punctuation, tags left aside.
int ArticleLength(const std::string& html) {
    // The length of each character is taken from its UTF-8 lead byte: below 0x80 one byte, from
    // 0xF0 four, from 0xE0 three, otherwise two. Only three- and four-byte characters outside tags
    // are counted, so ASCII letters, digits and spaces never count. For example, "<p>你好,</p>"
    // counts 2. The '<' and '>' set and clear in_tag before the length step, and they are ASCII,
    // so they are never counted themselves.
    int count = 0;
    bool in_tag = false;
    for (size_t i = 0; i < html.size();) {
        auto byte = static_cast<unsigned char>(html[i]);
        if (byte == '<') in_tag = true;
        if (byte == '>') in_tag = false;
        size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (!in_tag && length >= 3) ++count;
        i += length;
    }
    return count;
}

// Tags open and close in order, and only the ones the articles use.
bool CleanHtml(const std::string& html) {
    // The scan keeps a stack of open tag names. Each '<' must have a later '>', and the text
    // between must be exactly one of five names, optionally after a '/'. This means attributes or
    // "<br/>" fail. A closing tag must match the top of the stack; for example, "<p><strong>a</p>"
    // fails at "</p>". The result is true only if every tag was closed by the end.
    std::vector<std::string> open;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        size_t end = html.find('>', at);
        if (end == std::string::npos) return false;
        std::string tag = html.substr(at + 1, end - at - 1);
        bool closing = !tag.empty() && tag[0] == '/';
        if (closing) tag.erase(0, 1);
        if (tag != "p" && tag != "h3" && tag != "ul" && tag != "li" && tag != "strong")
            return false;
        if (!closing) {
            open.push_back(tag);
        } else if (open.empty() || open.back() != tag) {
            return false;
        } else {
            open.pop_back();
        }
    }
    return open.empty();
}

TEST_F(ReadingTablesTest, EveryMenuItemLeadsToItsArticles) {
    // The first set holds the titles from 育儿百科 and the second those from 算命风水. The bool comparison
    // below picks the index, and a duplicate title within one table makes insert().second false.
    std::set<std::string> titles[2];
    for (const auto& [table, category] : kArticleMenu) {
        RecordSet rows =
            db_->Query(Utf8ToGbk(std::string("select * from QH_") + table + " where 分类标题=?"),
                       {Utf8ToGbk(category)});
        int articles = 0;
        std::string id;
        for (bool row = rows.HasRow(); row; row = rows.MoveNext(), ++articles) {
            const std::string title = GbkToUtf8(rows.GetText(3));
            const std::string html = GbkToUtf8(rows.GetText(4));
            EXPECT_FALSE(title.empty()) << category;
            EXPECT_TRUE(titles[std::string(table) == "算命风水"].insert(title).second)
                << "two articles " << title;
            // The first row fixes the category's ID in column 1, and every later row of the same
            // category must carry the same one.
            if (id.empty()) id = rows.GetText(1);
            EXPECT_EQ(rows.GetText(1), id) << category << ": one 分类ID per category";
            const int length = ArticleLength(html);
            EXPECT_GE(length, 600) << title;
            EXPECT_LE(length, 1500) << title;
            EXPECT_TRUE(CleanHtml(html)) << title;
            EXPECT_EQ(html.find("<script"), std::string::npos) << title;
            EXPECT_EQ(html.find("http"), std::string::npos) << title;
        }
        EXPECT_GE(articles, 5) << category;
    }
    // Titles are unique within each table, so a row count equal to the number of titles collected
    // means every article row belongs to one of the menu categories listed above.
    EXPECT_EQ(Count("select count(*) from QH_育儿百科"), static_cast<int>(titles[0].size()));
    EXPECT_EQ(Count("select count(*) from QH_算命风水"), static_cast<int>(titles[1].size()));
}

TEST_F(ReadingTablesTest, LuckWordsFollowTheDocumentedRule) {
    // The reference maps each three-talents key and each number to its luck word. Keys are looked
    // up in QH_三才配置 (word in column 2), and numbers by Id in QH_八一灵动数 (word in column 1).
    const namedata::LuckReference rule =
        namedata::LoadLuckReference(std::filesystem::path(QINGHE_TEAM_DATA_DIR) / "numerology");
    for (const auto& [key, word] : rule.three_talents)
        EXPECT_EQ(FirstText("select * from QH_三才配置 where 三才=?", key, 2), word) << key;
    for (const auto& [number, word] : rule.numbers)
        EXPECT_EQ(GbkToUtf8(db_->Query("select * from QH_八一灵动数 where Id=?"_gbk,
                                       {SqlValue(std::int64_t{number})})
                                .GetText(1)),
                  word)
            << number;
    // The keys an outside check found contradicted by every published table.
    EXPECT_EQ(FirstText("select * from QH_三才配置 where 三才=?", "水水火", 2), "大凶");
    EXPECT_EQ(FirstText("select * from QH_三才配置 where 三才=?", "土土水", 2), "凶");
}

}  // namespace
}  // namespace qinghe
