#include "reading/ui/poem_char_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "base/ui/qt_text.h"
#include "reading/poem_char_picker.h"

namespace qinghe::ui {

PoemCharGrid::PoemCharGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("诗词字符表"));
    empty_hint_ =
        new QLabel(QStringLiteral("请先在“选取诗词”页选好一首诗词，再点击“使用此诗词”。"), this);
    empty_hint_->setWordWrap(true);
    empty_hint_->move(0, 0);
    empty_hint_->resize(kPickerColumns * kPickerCellWidth, 3 * kPickerCellHeight);
    setFixedSize(kPickerColumns * kPickerCellWidth, 3 * kPickerCellHeight);
}

void PoemCharGrid::SetBoxes(std::vector<PoemCharBox> boxes) {
    qDeleteAll(checks_);  // child widgets of this grid
    checks_.clear();
    boxes_ = std::move(boxes);
    checks_.reserve(boxes_.size());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const QString caption = FromGbk(boxes_[i].caption);
        auto* check = new QCheckBox(caption, this);
        check->setObjectName(QStringLiteral("选择框_诗词字%1").arg(i + 1));
        check->setAccessibleName(caption);
        const PickerCell cell = PickerCellAt(static_cast<int>(i));
        check->setGeometry(cell.x, cell.y, kPickerCellWidth, kPickerCellHeight);
        connect(check, &QCheckBox::toggled, this, [this, i](bool ticked) {
            if (i < boxes_.size()) boxes_[i].ticked = ticked;
        });
        check->show();
        checks_.push_back(check);
    }
    ShowTicks();
    const int rows = boxes_.empty() ? 0 : PickerCellAt(static_cast<int>(boxes_.size()) - 1).row + 1;
    empty_hint_->setVisible(boxes_.empty());
    setFixedSize(kPickerColumns * kPickerCellWidth,
                 std::max(rows, boxes_.empty() ? 3 : 1) * kPickerCellHeight);
}

void PoemCharGrid::SelectAll() {
    SetAllTicks(boxes_, true);
    ShowTicks();
}

void PoemCharGrid::ClearAll() {
    SetAllTicks(boxes_, false);
    ShowTicks();
}

void PoemCharGrid::Invert() {
    InvertTicks(boxes_);
    ShowTicks();
}

void PoemCharGrid::ShowTicks() {
    for (size_t i = 0; i < checks_.size(); ++i) {
        const QSignalBlocker quiet(checks_[i]);
        checks_[i]->setChecked(boxes_[i].ticked);
    }
}

}  // namespace qinghe::ui
