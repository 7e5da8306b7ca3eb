#include "reading/article_page.h"

#include <string_view>

#include "reading/html_text.h"

namespace qinghe {

std::string ArticlePage(const Article& article) {
    static constexpr std::string_view kHead =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";
    static constexpr std::string_view kStyle =
        "<style>body { font-size: 12pt; max-width: 40em; margin: auto; } "
        "h2 { font-size: 16pt; margin-bottom: 12px; } "
        "h3 { font-size: 13pt; margin-top: 16px; margin-bottom: 6px; } "
        "p, li { line-height: 160%; } "
        "p { margin-top: 0px; margin-bottom: 10px; } "
        "ul, ol { margin-top: 0px; margin-bottom: 10px; }</style></head><body>";
    const std::string title = EscapeHtml(article.title);
    std::string page(kHead);
    page.append("<title>").append(title).append("</title>").append(kStyle);
    page.append("<h2>").append(title).append("</h2>").append(article.body);
    page.append("</body></html>");
    return page;
}

}  // namespace qinghe
