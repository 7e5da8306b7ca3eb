#include "article_collection.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "article_markdown.h"
#include "source_files.h"

namespace namedata {
namespace {

const std::string kParenting = "育儿百科";
const std::string kLore = "算命风水";

bool IsCategoryId(const std::string& id) {
    return !id.empty() &&
           id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

// "01.md", "02.md" …: the reading order is the file order.
bool IsArticleFileName(const std::string& name) {
    return name.size() == 5 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name.substr(2) == ".md";
}

std::vector<std::filesystem::path> ArticleFiles(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw BuildError("missing input: " + folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!IsArticleFileName(entry.path().filename().string()) || !entry.is_regular_file())
            throw BuildError(entry.path().string() +
                             ": not an article file (articles are named 01.md, 02.md …)");
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) throw BuildError(folder.string() + ": no articles");
    return files;
}

// Every folder under a table must be a listed category: a misspelt folder
// would otherwise be left out without a word.
void RejectUnlistedFolders(const std::filesystem::path& articles_dir,
                           const std::set<std::string>& listed) {
    for (const std::string& table : {kParenting, kLore}) {
        const auto folder = articles_dir / table;
        if (!std::filesystem::is_directory(folder))
            throw BuildError("missing input: " + folder.string());
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (listed.count(table + "/" + entry.path().filename().string()) == 0)
                throw BuildError(entry.path().string() + ": not a category of categories.tsv");
    }
}

}  // namespace

ArticleTables LoadArticles(const std::filesystem::path& articles_dir, const GbkRepertoire& gbk) {
    const auto list = articles_dir / "categories.tsv";
    ArticleTables tables;
    std::set<std::string> ids, listed;
    std::map<std::string, std::filesystem::path> titles;  // table/title → file
    for (const TsvRow& row : ReadTsv(list, {"分类ID", "表", "分类标题"})) {
        const std::string &id = row[0], &table = row[1], &caption = row[2];
        if (!IsCategoryId(id)) throw RowError(list, row, "分类ID must be lower-case a-z, 0-9, -");
        if (table != kParenting && table != kLore)
            throw RowError(list, row, "表 must be " + kParenting + " or " + kLore);
        if (caption.empty() || caption.find('"') != std::string::npos)
            throw RowError(list, row, "a 分类标题 is the menu item's caption");
        if (!ids.insert(id).second) throw RowError(list, row, "a second category " + id);
        if (!listed.insert(table + "/" + caption).second)
            throw RowError(list, row, "a second category " + caption);

        auto& rows = table == kParenting ? tables.parenting : tables.lore;
        for (const auto& file : ArticleFiles(articles_dir / table / caption)) {
            ArticleText article = ConvertArticle(ReadTextFile(file), file, gbk);
            auto [it, inserted] = titles.emplace(table + "/" + article.title, file);
            if (!inserted)
                throw RowError(file, 1, "the title is already used by " + it->second.string());
            rows.push_back({id, caption, std::move(article.title), std::move(article.html)});
        }
    }
    RejectUnlistedFolders(articles_dir, listed);
    return tables;
}

}  // namespace namedata
