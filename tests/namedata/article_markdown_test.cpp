// The articles' small Markdown and the HTML the reader shows.
#include <gtest/gtest.h>

#include "article_markdown.h"
#include "source_files.h"

namespace namedata {
namespace {

const GbkRepertoire& Gbk() {
    static const GbkRepertoire gbk;
    return gbk;
}

TEST(ArticleMarkdownTest, ParagraphsSubHeadingsListsAndStrong) {
    ArticleText article = ConvertArticle(
        "# 备孕从哪里开始\n"
        "\n"
        "决定要宝宝，是一件值得认真对待的事。\n"
        "核心是让夫妻两人都健康。\n"
        "\n"
        "### 别忘了叶酸\n"
        "\n"
        "- 戒烟戒酒：夫妻双方都要戒。\n"
        "- 规律作息 & 适度运动。\n"
        "\n"
        "女方从计划怀孕起就要补充**叶酸**。  \n",
        "01.md", Gbk());
    EXPECT_EQ(article.title, "备孕从哪里开始");
    EXPECT_EQ(article.html,
              "<p>决定要宝宝，是一件值得认真对待的事。核心是让夫妻两人都健康。</p>\n"
              "<h3>别忘了叶酸</h3>\n"
              "<ul><li>戒烟戒酒：夫妻双方都要戒。</li><li>规律作息 &amp; 适度运动。</li></ul>\n"
              "<p>女方从计划怀孕起就要补充<strong>叶酸</strong>。</p>\n");
}

TEST(ArticleMarkdownTest, AnythingElseStopsTheBuildAtItsLine) {
    struct Case {
        const char* markdown;
        const char* where;
    };
    const Case cases[] = {
        {"标题没有井号\n\n正文。\n", "01.md:1:"},
        {"# \n\n正文。\n", "01.md:1:"},
        {"# 标题\n", "01.md:1:"},  // no text
        {"# 标题\n\n## 二级标题\n", "01.md:3:"},
        {"# 标题\n\n正文。\n#### 四级标题\n", "01.md:4:"},
        {"# 标题\n\n1. 编号列表\n", "01.md:3:"},
        {"# 标题\n\n- 列表\n正文混在列表里\n", "01.md:4:"},
        {"# 标题\n\n正文\n- 列表混在正文里\n", "01.md:4:"},
        {"# 标题\n\n### 小标题\n紧跟的正文\n", "01.md:4:"},
        {"# 标题\n\n见<b>这里</b>。\n", "01.md:3:"},
        {"# 标题\n\n详见 [官网](https://example.org)。\n", "01.md:3:"},
        {"# 标题\n\n网址 www.example.org 不写。\n", "01.md:3:"},
        {"# 标题\n\n半个**加粗。\n", "01.md:3:"},
        {"# 标题\n\n*斜体*不用。\n", "01.md:3:"},
        {"# 标题\n\n  缩进的行\n", "01.md:3:"},
        {"# 标题\n\n外格 = 总格 − 人格。\n", "01.md:3:"},  // U+2212: not in GBK
        {"# 带\"引号\"的标题\n\n正文。\n", "01.md:1:"},
    };
    for (const Case& c : cases) {
        try {
            ConvertArticle(c.markdown, "01.md", Gbk());
            ADD_FAILURE() << c.markdown;
        } catch (const BuildError& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos)
                << c.markdown << " → " << error.what();
        }
    }
}

}  // namespace
}  // namespace namedata
