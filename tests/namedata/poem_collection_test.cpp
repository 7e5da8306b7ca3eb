// The order, the poets and the corrections of the Tang-poem tables.
#include <gtest/gtest.h>

#include <fstream>

#include "gbk_repertoire.h"
#include "poem_collection.h"
#include "source_files.h"
#include "support/temp_dir.h"

namespace namedata {
namespace {

class PoemCollectionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        gbk_ = new GbkRepertoire();
        t2s_ = new OpenccConverter("/usr/share/opencc/t2s.json");
    }
    static void TearDownTestSuite() {
        delete t2s_;
        delete gbk_;
    }

    PoemCollection Build(const std::vector<SourcePoem>& source,
                         const std::vector<PoemCorrection>& corrections = {}) const {
        return BuildPoemCollection(source, PoemText(*t2s_, *gbk_, {}), corrections);
    }

    static SourcePoem Poem(std::string author, std::string title, std::string line,
                           std::vector<std::string> tags = {}) {
        return {std::move(author), std::move(title), {std::move(line)}, std::move(tags)};
    }

    static GbkRepertoire* gbk_;
    static OpenccConverter* t2s_;
};

GbkRepertoire* PoemCollectionTest::gbk_ = nullptr;
OpenccConverter* PoemCollectionTest::t2s_ = nullptr;

std::vector<std::string> Rows(const PoemCollection& c) {
    std::vector<std::string> rows;
    for (const PoemRow& p : c.poems)
        rows.push_back(p.author + "《" + p.title + "》");
    return rows;
}

TEST_F(PoemCollectionTest, BestKnownPoemsComeFirstSoThatATitleFindsThem) {
    PoemCollection c = Build({
        Poem("元稹", "春曉", "殘燭猶存月尚明，幾家帷幌夢魂驚。"),
        Poem("李中", "春曉", "春庭曉景別，清露花邐迤。"),
        Poem("孟浩然", "春曉", "春眠不覺曉，處處聞啼鳥。", {"小学古诗", "一年级下册"}),
        Poem("王維", "相思", "紅豆生南國，秋來發故枝。", {"唐诗三百首"}),
        Poem("李商隱", "相思", "相思樹上合歡枝，紫鳳青鸞共羽儀。"),
        Poem("元稹", "菊花", "秋叢繞舍似陶家，遍繞籬邊日漸斜。", {"写花"}),
    });
    EXPECT_EQ(Rows(c),
              (std::vector<std::string>{"孟浩然《春晓》", "王维《相思》", "元稹《菊花》",
                                        "元稹《春晓》", "李中《春晓》", "李商隐《相思》"}));
    EXPECT_EQ(c.poems[0].body, "春眠不觉晓，处处闻啼鸟。");
    EXPECT_EQ(c.poems[0].line_initials, "春处");
    EXPECT_EQ(c.poems[0].length, 12);
}

TEST_F(PoemCollectionTest, PoetsByPoemCountWithUnknownHandsLast) {
    PoemCollection c = Build({
        Poem("不詳", "句", "一句一。"),
        Poem("不詳", "句二", "二句二。"),
        Poem("不詳", "句三", "三句三。"),
        Poem("無名氏", "雜詩", "四句四。"),
        Poem("杜甫", "春望", "國破山河在。"),
        Poem("李白", "靜夜思", "疑是地上霜。"),
        Poem("李白", "贈汪倫", "桃花潭水深。"),
        Poem("杜甫", "月夜", "今夜鄜州月。"),
        Poem("王維", "鹿柴", "空山不見人。"),
    });
    std::vector<std::string> poets;
    for (const PoetRow& p : c.poets)
        poets.push_back(p.name + std::to_string(p.poem_count));
    EXPECT_EQ(poets, (std::vector<std::string>{"杜甫2", "李白2", "王维1", "不详3", "无名氏1"}));
    EXPECT_TRUE(IsPlaceholderPoet("佚名"));
    EXPECT_TRUE(IsPlaceholderPoet("南唐失名僧"));
    EXPECT_FALSE(IsPlaceholderPoet("李白"));
}

TEST_F(PoemCollectionTest, APoetsRepeatedTitlesAreNumbered) {
    PoemCollection c = Build({
        Poem("李商隱", "無題", "昨夜星辰昨夜風。"),
        Poem("李商隱", "無題", "相見時難別亦難。", {"唐诗三百首"}),
        Poem("李商隱", "無題", "來是空言去絕蹤。"),
        Poem("李商隱", "無題 其二", "重幃深下莫愁堂。"),
    });
    // The source's own "无题 其二" keeps its title; the numbering goes round it.
    EXPECT_EQ(Rows(c), (std::vector<std::string>{"李商隐《无题》", "李商隐《无题 其三》",
                                                 "李商隐《无题 其四》", "李商隐《无题 其二》"}));
    EXPECT_EQ(c.poems[0].body, "相见时难别亦难。");
}

TEST_F(PoemCollectionTest, ThePoetsSamePoemIsKeptOnce) {
    PoemCollection c = Build({
        // The music-bureau copy reads one character differently.
        Poem("孟郊", "雜曲歌辭 遊子吟", "慈母手中線，遊子身邊衣。", {"初中古诗"}),
        Poem("孟郊", "遊子吟", "慈母手中線，遊子身上衣。"), Poem("李白", "靜夜思", "床前看月光。"),
        Poem("李白", "夜思", "床前看月光。"),
        Poem("孟郊", "雜曲歌辭 長相思", "長相思，在長安。"),  // no plain copy: stays
    });
    EXPECT_EQ(Rows(c), (std::vector<std::string>{"孟郊《游子吟》", "孟郊《杂曲歌辞 长相思》",
                                                 "李白《夜思》"}));
    EXPECT_EQ(c.poems[0].body, "慈母手中线，游子身上衣。");
    EXPECT_EQ(c.duplicates, 2u);
}

TEST_F(PoemCollectionTest, CorrectionsChangeOnePlaceOfOnePoem) {
    std::vector<PoemCorrection> corrections = {
        {"李白", "静夜思", false, "床前看月光", "床前明月光", "c.tsv", 2},
        {"李白", "静夜思", false, "举头望山月", "举头望明月", "c.tsv", 3},
        {"王维", "渭城曲", true, "渭城曲", "送元二使安西", "c.tsv", 4},
    };
    PoemCollection c =
        Build({Poem("李白", "靜夜思", "床前看月光，疑是地上霜。舉頭望山月，低頭思故鄉。"),
               Poem("王維", "渭城曲", "渭城朝雨浥輕塵。")},
              corrections);
    EXPECT_EQ(c.poems[0].body, "床前明月光，疑是地上霜。举头望明月，低头思故乡。");
    EXPECT_EQ(c.poems[1].title, "送元二使安西");

    const std::vector<PoemCorrection> broken = {
        {"李白", "静夜思", false, "床前看月光", "床前明月光", "c.tsv", 7},  // already changed
        {"李白", "将进酒", false, "金尊", "金樽", "c.tsv", 7},              // no such poem
        {"李白", "静夜思", false, "明月光", "明月光 ", "c.tsv", 7},         // not poem text
    };
    for (const PoemCorrection& wrong : broken) {
        std::vector<PoemCorrection> list = corrections;
        list.push_back(wrong);
        try {
            Build({Poem("李白", "靜夜思", "床前看月光，疑是地上霜。舉頭望山月，低頭思故鄉。"),
                   Poem("王維", "渭城曲", "渭城朝雨浥輕塵。")},
                  list);
            ADD_FAILURE() << wrong.title << " " << wrong.original;
        } catch (const BuildError& error) {
            EXPECT_NE(std::string(error.what()).find("c.tsv:7:"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(PoemCollectionTest, CorrectionFileRows) {
    qinghe::test::TempDir dir;
    std::ofstream(dir / "c.tsv") << "作者\t标题\t位置\t原文\t改为\t理由\n"
                                 << "李白\t静夜思\t内容\t看月光\t明月光\t课本作明月光\n"
                                 << "李白\t静夜思\t作者\t李\t李\t位置写错\n";
    try {
        LoadPoemCorrections(dir / "c.tsv");
        FAIL() << "位置 作者 must be refused";
    } catch (const BuildError& error) {
        EXPECT_NE(std::string(error.what()).find("c.tsv:3:"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace namedata
