// The tick boxes of the chosen poem, one per character occurrence, in rows
// of 15 at a 40 x 20 pitch. The ticks are the user's choice of characters
// for poetry naming.
#pragma once

#include <QWidget>
#include <vector>

#include "generation/generation_inputs.h"

class QCheckBox;
class QLabel;

namespace qinghe::ui {

class PoemCharGrid : public QWidget {
    Q_OBJECT
  public:
    explicit PoemCharGrid(QWidget* parent = nullptr);

    // Replaces every box by the boxes given.
    void SetBoxes(std::vector<PoemCharBox> boxes);
    // The boxes with their captions and ticks, in text order.
    const std::vector<PoemCharBox>& boxes() const { return boxes_; }
    // The tick boxes themselves, in the same order.
    const std::vector<QCheckBox*>& check_boxes() const { return checks_; }

    void SelectAll();  // 全选
    void ClearAll();   // 全清
    void Invert();     // 反选

  private:
    // Shows the ticks of boxes_ in the check boxes.
    void ShowTicks();

    std::vector<PoemCharBox> boxes_;
    std::vector<QCheckBox*> checks_;
    QLabel* empty_hint_;
};

}  // namespace qinghe::ui
