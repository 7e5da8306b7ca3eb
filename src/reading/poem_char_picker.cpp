#include "reading/poem_char_picker.h"

#include "text/contains_characters.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

bool LeftOut(const std::string& character) {
    static const std::string kComma = "，"_gbk;
    static const std::string kFullStop = "。"_gbk;
    if (character == kComma || character == kFullStop) return true;
    return character.size() == 1 && static_cast<unsigned char>(character[0]) <= ' ';
}

}  // namespace

PickerCell PickerCellAt(int index) {
    const int column = index % kPickerColumns;
    const int row = index / kPickerColumns;
    return {column, row, column * kPickerCellWidth, row * kPickerCellHeight};
}

std::vector<PoemCharBox> PoemCharBoxes(std::string_view content, std::string_view initials) {
    std::vector<PoemCharBox> boxes;
    for (std::string& character : SplitCharacters(content)) {
        if (LeftOut(character)) continue;
        const bool ticked = ContainsCharacters(initials, character);
        boxes.push_back({std::move(character), ticked});
    }
    return boxes;
}

void SetAllTicks(std::vector<PoemCharBox>& boxes, bool ticked) {
    for (PoemCharBox& box : boxes)
        box.ticked = ticked;
}

void InvertTicks(std::vector<PoemCharBox>& boxes) {
    for (PoemCharBox& box : boxes)
        box.ticked = !box.ticked;
}

}  // namespace qinghe
