// One row of a scored result list.
#pragma once

#include <string>
#include <vector>

#include "quality/name_quality.h"
#include "quality/name_sound.h"

namespace qinghe {

// The eight columns "编号", "姓名", "简体笔划", "繁体笔划", "五行", "五格",
// "三才", "评分", and what the lists show after them: the sound of the name
// (音律) and its classical source (出处, in `quality`); texts are GBK,
// numbers are shown as decimal text.
struct NameCandidate {
    int number = 0;
    std::string name;  // surname immediately followed by the given name
    int simplified_strokes = 0;
    int kangxi_strokes = 0;  // 总格
    std::string elements;
    std::string grids;
    std::string talents;
    int score = 0;
    NameSound sound;
    NameQuality quality;  // what orders it among names of equal score

    bool operator==(const NameCandidate&) const = default;
};

// The titles of the eight columns in order (GBK); exports write these.
const std::vector<std::string>& NameCandidateColumnTitles();
// The text of column 0..7 as the list shows it.
std::string ColumnText(const NameCandidate& row, int column);
// The title of the sound column the lists show after the eight, "音律"
// (GBK); its text is SoundColumnText(row.sound).
const std::string& SoundColumnTitle();

// The title of the source column, "出处" (GBK); its text is
// row.quality.source.
const std::string& SourceColumnTitle();

// The order of a finished list is OrderList (generation/list_order.h).
// Column 0 becomes 1, 2, 3 … from the top.
void Renumber(std::vector<NameCandidate>& rows);

}  // namespace qinghe
