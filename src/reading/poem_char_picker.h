// The character picker of the poem page: one tick box per character
// occurrence of the chosen poem, laid out in rows of 15.
#pragma once

#include <string_view>
#include <vector>

#include "generation/generation_inputs.h"

namespace qinghe {

inline constexpr int kPickerColumns = 15;
inline constexpr int kPickerCellWidth = 40;
inline constexpr int kPickerCellHeight = 20;

struct PickerCell {
    int column = 0;
    int row = 0;
    int x = 0;  // from the grid's left edge
    int y = 0;  // from the grid's top edge

    bool operator==(const PickerCell&) const = default;
};

// Where the box at 0-based `index` stands.
PickerCell PickerCellAt(int index);

// The boxes of a poem (GBK): every character of `content` in order, repeats
// included, except "，" and "。" and white space (line breaks in the
// stored text); other punctuation such as "？" keeps a box of its own. A box
// starts ticked when its character occurs in `initials`.
std::vector<PoemCharBox> PoemCharBoxes(std::string_view content, std::string_view initials);

// 全选 (true) and 全清 (false).
void SetAllTicks(std::vector<PoemCharBox>& boxes, bool ticked);
// 反选.
void InvertTicks(std::vector<PoemCharBox>& boxes);

}  // namespace qinghe
