// The rows of QH_百家姓 from the team's data/surnames/surname_pages.tsv (姓,
// 姓氏起源, 聚集地, 历史名人): one row per surname of common_surnames.tsv, in
// the same order. In 历史名人 the people are separated by "|", which becomes
// the page's line break "<BR>".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gbk_repertoire.h"

namespace namedata {

struct SurnamePageRow {
    std::string surname, origin, regions, famous_people;
};

std::vector<SurnamePageRow> LoadSurnamePages(const std::filesystem::path& surnames_dir,
                                             const GbkRepertoire& gbk);

}  // namespace namedata
