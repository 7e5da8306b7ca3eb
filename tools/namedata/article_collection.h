// The rows of QH_育儿百科 and QH_算命风水: the categories of
// data/articles/categories.tsv in menu order (分类ID, 表, 分类标题), each with
// the articles of data/articles/<表>/<分类标题>/NN.md in file order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gbk_repertoire.h"

namespace namedata {

struct ArticleRow {
    std::string category_id;  // 分类ID
    std::string category;     // 分类标题: the menu item's caption
    std::string title, html;  // 标题, 内容
};

struct ArticleTables {
    std::vector<ArticleRow> parenting;  // QH_育儿百科
    std::vector<ArticleRow> lore;       // QH_算命风水
};

ArticleTables LoadArticles(const std::filesystem::path& articles_dir, const GbkRepertoire& gbk);

}  // namespace namedata
