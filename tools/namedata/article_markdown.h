// The articles' Markdown, and nothing more of it: line 1 "# " and the title;
// then blocks separated by blank lines — a paragraph (<p>), a "### "
// sub-heading (<h3>) or a run of "- " items (<ul><li>) — with **…** for
// <strong>. Anything else (other Markdown, HTML, < or >, links, "http")
// stops the build with the file's name and line, so that what reaches the
// reader is always clean HTML.
#pragma once

#include <filesystem>
#include <string>

#include "gbk_repertoire.h"

namespace namedata {

struct ArticleText {
    std::string title;
    std::string html;  // the body, HTML-ready
};

ArticleText ConvertArticle(const std::string& markdown, const std::filesystem::path& file,
                           const GbkRepertoire& gbk);

}  // namespace namedata
