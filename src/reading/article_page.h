// The page that shows one article: its title as the heading, then its body.
#pragma once

#include <string>

#include "reading/article_library.h"

namespace qinghe {

// A GBK HTML page. The title is shown as text; the body is HTML-ready and
// goes in unchanged. The style keeps long texts easy to read: a larger
// font, generous line spacing, and (in a browser) a limited line length.
std::string ArticlePage(const Article& article);

}  // namespace qinghe
