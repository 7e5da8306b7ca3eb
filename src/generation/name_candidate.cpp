#include "generation/name_candidate.h"

#include "text/gbk_literal.h"

namespace qinghe {

const std::vector<std::string>& NameCandidateColumnTitles() {
    static const std::vector<std::string> kTitles = {"编号"_gbk,     "姓名"_gbk, "简体笔划"_gbk,
                                                     "繁体笔划"_gbk, "五行"_gbk, "五格"_gbk,
                                                     "三才"_gbk,     "评分"_gbk};
    return kTitles;
}

std::string ColumnText(const NameCandidate& row, int column) {
    switch (column) {
        case 0:
            return std::to_string(row.number);
        case 1:
            return row.name;
        case 2:
            return std::to_string(row.simplified_strokes);
        case 3:
            return std::to_string(row.kangxi_strokes);
        case 4:
            return row.elements;
        case 5:
            return row.grids;
        case 6:
            return row.talents;
        case 7:
            return std::to_string(row.score);
        default:
            return {};
    }
}

const std::string& SoundColumnTitle() {
    static const std::string kTitle = "音律"_gbk;
    return kTitle;
}

const std::string& SourceColumnTitle() {
    static const std::string kTitle = "出处"_gbk;
    return kTitle;
}

void Renumber(std::vector<NameCandidate>& rows) {
    int number = 1;
    for (NameCandidate& row : rows)
        row.number = number++;
}

}  // namespace qinghe
