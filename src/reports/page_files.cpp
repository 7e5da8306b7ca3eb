#include "reports/page_files.h"

namespace qinghe {

std::string PageFileName(int n) {
    return n == 0 ? "temp.html" : "temp" + std::to_string(n) + ".html";
}

std::optional<std::filesystem::path> WritePageFile(std::string_view file_name,
                                                   std::string_view gbk_html,
                                                   const OutputFolders& folders) {
    return WriteOutputFile(file_name, gbk_html, folders, Durability::kScratch);
}

}  // namespace qinghe
