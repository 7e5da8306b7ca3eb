// The article page of the article reader: a title and an HTML-ready body
// from the article tables, written to temp.html.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "reports/page_files.h"

namespace qinghe {

// The title goes in first, then the body, both unchanged (they are the
// table's own texts): a title that holds "{文章内容}" gets the body there too.
std::string ArticlePageHtml(std::string_view title, std::string_view content);
std::optional<std::filesystem::path> WriteArticlePage(
    std::string_view title, std::string_view content,
    const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
