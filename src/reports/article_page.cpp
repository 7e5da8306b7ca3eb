#include "reports/article_page.h"

#include "reports/page_template.h"
#include "reports/page_templates.h"

namespace qinghe {

std::string ArticlePageHtml(std::string_view title, std::string_view content) {
    return PageTemplate(ArticlePageTemplate())
        .Set("{文章标题}", title)
        .Set("{文章内容}", content)
        .GbkBytes();
}

std::optional<std::filesystem::path> WriteArticlePage(std::string_view title,
                                                      std::string_view content,
                                                      const OutputFolders& folders) {
    return WritePageFile(PageFileName(0), ArticlePageHtml(title, content), folders);
}

}  // namespace qinghe
