// The four element-filter rows of the super-lucky page: each a master box and
// five element boxes 金 木 水 火 土. Rows A and B (the second and third
// character) exclude rows C and D (all characters): ticking a master of one
// group unticks and disables both masters of the other.
#pragma once

#include <QWidget>
#include <array>

#include "generation/generation_inputs.h"

class QCheckBox;

namespace qinghe::ui {

class ElementFilterRows : public QWidget {
    Q_OBJECT
  public:
    enum Row { kSecond, kThird, kRequired, kForbidden };

    explicit ElementFilterRows(QWidget* parent = nullptr);

    ElementFilters Filters() const;
    QCheckBox* master(Row row) const { return rows_[row].master; }
    QCheckBox* element(Row row, int index) const { return rows_[row].elements[index]; }
    // The click handler of a master box, run on its current tick.
    void MasterClicked(Row row);

  private:
    struct Boxes {
        QCheckBox* master = nullptr;
        std::array<QCheckBox*, 5> elements{};
    };
    std::array<Boxes, 4> rows_;
};

}  // namespace qinghe::ui
