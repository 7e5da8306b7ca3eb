#include "reading/poem_page.h"

#include <string_view>

#include "reports/page_template.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// The poem's text with a line break after each sentence end.
std::string PoemLines(const std::string& content) {
    static const std::string kEnds[] = {"。"_gbk, "？"_gbk, "！"_gbk};
    std::string lines;
    for (const std::string& character : SplitCharacters(content)) {
        lines += EscapeHtml(character);
        for (const std::string& end : kEnds)
            if (character == end) lines += "<br>";
    }
    return lines;
}

}  // namespace

std::string PoemPage(const Poem& poem) {
    static constexpr std::string_view kHead =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";
    static constexpr std::string_view kStyle =
        "<style>body { font-size: 12pt; } "
        "h2 { font-size: 16pt; margin-bottom: 2px; } "
        "p.poet { color: #666666; margin-top: 0px; } "
        "p.poem { font-size: 14pt; line-height: 180%; }</style></head><body>";
    const std::string title = EscapeHtml(poem.title);
    const std::string poet = EscapeHtml(poem.poet);
    std::string page(kHead);
    page.append("<title>").append(poet).append(":").append(title).append("</title>");
    page.append(kStyle);
    page.append("<h2 align=\"center\">").append(title).append("</h2>");
    page.append("<p class=\"poet\" align=\"center\">").append(poet).append("</p>");
    page.append("<p class=\"poem\" align=\"center\">").append(PoemLines(poem.content));
    page.append("</p></body></html>");
    return page;
}

}  // namespace qinghe
