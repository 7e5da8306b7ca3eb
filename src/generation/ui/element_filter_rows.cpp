#include "generation/ui/element_filter_rows.h"

#include <QCheckBox>
#include <QGridLayout>

namespace qinghe::ui {
namespace {

struct RowText {
    const char* master_name;
    const char* caption;
};

constexpr RowText kRows[] = {
    {"选择框_第二个字五行限定", "第二个字五行限定"},
    {"选择框_第三个字五行限定", "第三个字五行限定"},
    {"选择框_所有字必带五行", "所有字必须带五行(含姓)"},
    {"选择框_所有字不能带五行", "所有字不能带五行(含姓)"},
};
constexpr const char* kElements[] = {"金", "木", "水", "火", "土"};

ElementFilterRow Read(const std::array<QCheckBox*, 5>& elements, const QCheckBox* master) {
    ElementFilterRow row;
    row.master = master->isChecked();
    for (size_t i = 0; i < elements.size(); ++i)
        row.elements[i] = elements[i]->isChecked();
    return row;
}

}  // namespace

ElementFilterRows::ElementFilterRows(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    for (int r = 0; r < 4; ++r) {
        Boxes& boxes = rows_[static_cast<size_t>(r)];
        boxes.master = new QCheckBox(QString::fromUtf8(kRows[r].caption), this);
        boxes.master->setObjectName(QString::fromUtf8(kRows[r].master_name));
        grid->addWidget(boxes.master, r, 0);
        for (int e = 0; e < 5; ++e) {
            auto* box = new QCheckBox(QString::fromUtf8(kElements[e]), this);
            box->setObjectName(QStringLiteral("选择框_%1%2").arg(QString::fromUtf8(kElements[e])).arg(r));
            box->setAccessibleDescription(QString::fromUtf8(kRows[r].caption));
            boxes.elements[static_cast<size_t>(e)] = box;
            grid->addWidget(box, r, e + 1);
        }
        connect(boxes.master, &QCheckBox::clicked, this,
                [this, r] { MasterClicked(static_cast<Row>(r)); });
    }
    grid->setColumnStretch(6, 1);

    // At the start every pair of the pool is open: row C ticked with all five.
    for (QCheckBox* box : rows_[kRequired].elements)
        box->setChecked(true);
    rows_[kRequired].master->setChecked(true);
    for (Row row : {kSecond, kThird, kForbidden})
        for (QCheckBox* box : rows_[row].elements)
            box->setEnabled(false);
    MasterClicked(kRequired);
}

ElementFilters ElementFilterRows::Filters() const {
    auto read = [this](Row row) { return Read(rows_[row].elements, rows_[row].master); };
    return {read(kSecond), read(kThird), read(kRequired), read(kForbidden)};
}

void ElementFilterRows::MasterClicked(Row row) {
    const bool by_place = row == kSecond || row == kThird;
    const Row sibling = row == kSecond ? kThird : row == kThird ? kSecond
                        : row == kRequired ? kForbidden : kRequired;
    const std::array<Row, 2> others =
        by_place ? std::array<Row, 2>{kRequired, kForbidden} : std::array<Row, 2>{kSecond, kThird};
    Boxes& own = rows_[row];
    if (own.master->isChecked()) {
        for (Row other : others) {
            rows_[other].master->setChecked(false);
            rows_[other].master->setEnabled(false);
        }
        for (QCheckBox* box : own.elements)
            box->setEnabled(true);
        return;
    }
    for (QCheckBox* box : own.elements)
        box->setEnabled(false);  // their ticks stay
    if (!rows_[sibling].master->isChecked())
        for (Row other : others)
            rows_[other].master->setEnabled(true);
}

}  // namespace qinghe::ui
