// The name page ("名字评分", temp.html): the analysis of one name filled into
// the name page template.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "reports/name_analysis.h"
#include "reports/page_files.h"

namespace qinghe {

// The filled page as GBK bytes. The typed characters are HTML-escaped; the
// database's texts go in unchanged. The places a name does not have (the
// second surname character of a one-character surname, say) are empty, not 0.
std::string NamePageHtml(const NameAnalysis& analysis);

// Writes NamePageHtml as temp.html; the path written, or nothing.
std::optional<std::filesystem::path> WriteNamePage(
    const NameAnalysis& analysis, const OutputFolders& folders = OutputDirectories());

}  // namespace qinghe
