// One row of a scored result list, and the ordering of such lists.
#pragma once

#include <string>
#include <vector>

#include "quality/name_sound.h"

namespace qinghe {

// The eight columns "编号", "姓名", "简体笔划", "繁体笔划", "五行", "五格",
// "三才", "评分", and the sound of the name (音律) that the lists show after
// them; texts are GBK, numbers are shown as decimal text.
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

    bool operator==(const NameCandidate&) const = default;
};

// The titles of the eight columns in order (GBK); exports write these.
const std::vector<std::string>& NameCandidateColumnTitles();
// The text of column 0..7 as the list shows it.
std::string ColumnText(const NameCandidate& row, int column);
// The title of the sound column the lists show after the eight, "音律"
// (GBK); its text is SoundColumnText(row.sound).
const std::string& SoundColumnTitle();

// The order of a finished list, all in this one place: higher scores
// first; among equal scores a better sound first (佳, 可, 欠佳); within each
// group of equal score and sound the first characters take turns
// (AlternateFirstCharacters). `surname_bytes` is the surname's length.
void OrderList(std::vector<NameCandidate>& rows, size_t surname_bytes);
// Among rows of equal score and sound (the list so sorted), alternates the
// first characters of the given names, each in the order it first appears:
// most names of a run score 100, and a run builds its names first character
// by first character, so without this the top of the list repeats one first
// character dozens of times.
void AlternateFirstCharacters(std::vector<NameCandidate>& rows, size_t surname_bytes);
// Column 0 becomes 1, 2, 3 … from the top.
void Renumber(std::vector<NameCandidate>& rows);

}  // namespace qinghe
