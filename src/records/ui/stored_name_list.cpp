#include "records/ui/stored_name_list.h"

#include <QHeaderView>

#include "generation/ui/result_list_view.h"
#include "records/ui/naming_record_model.h"

namespace qinghe::ui {

ResultListView* StoredNameList(const QString& name, NamingRecordModel* model, QWidget* parent) {
    auto* view = new ResultListView(name, model, parent);
    QHeaderView* header = view->horizontalHeader();
    // The columns share the width; 五格, the widest text, takes what its
    // rows need (the lists are short: a shortlist, the names rated this run).
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(5, QHeaderView::ResizeToContents);
    // The columns always fit, so a sideways scroll bar would only cover a row.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

}  // namespace qinghe::ui
