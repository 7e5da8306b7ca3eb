#include "base/ui/number_boxes.h"

#include <QComboBox>

namespace qinghe::ui {

void FillNumberBox(QComboBox* box, int first, int last, int selected) {
    box->clear();
    for (int n = first; n <= last; ++n)
        box->addItem(QString::number(n));
    box->setCurrentIndex(selected >= first && selected <= last ? selected - first : 0);
}

void FillYearBox(QComboBox* box) {
    FillNumberBox(box, 1970, 2030, 2013);
}

}  // namespace qinghe::ui
