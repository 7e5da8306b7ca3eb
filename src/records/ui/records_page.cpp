#include "records/ui/records_page.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "generation/ui/result_list_view.h"
#include "records/naming_records.h"
#include "records/ui/naming_record_model.h"
#include "records/ui/stored_name_list.h"

namespace qinghe::ui {

RecordsPage::RecordsPage(QWidget* parent) : QWidget(parent) {
    auto* group = NamedGroup(
        "分组框10", "姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)", this);
    model_ = new NamingRecordModel(this);
    list_ = StoredNameList(QStringLiteral("超级列表框_记录列表"), model_, group);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(group))->addWidget(list_);
    (new QVBoxLayout(this))->addWidget(group);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("记录列表菜单"));
    delete_ = menu_->addAction(QStringLiteral("删除记录"));
    delete_->setObjectName(QStringLiteral("删除记录"));
    // The Delete key does the same for the selected record.
    delete_->setShortcut(QKeySequence::Delete);
    delete_->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(delete_);
    connect(delete_, &QAction::triggered, this, &RecordsPage::DeleteSelected);
    connect(list_, &QWidget::customContextMenuRequested, this, &RecordsPage::ShowMenu);
}

// A right click selects the record under the pointer, as a click would, and
// opens the menu there (a popup: no nested event loop). Off the records the
// menu does not open.
void RecordsPage::ShowMenu(const QPoint& position) {
    const QModelIndex index = list_->indexAt(position);
    if (!index.isValid()) return;
    list_->selectRow(index.row());
    menu_->popup(list_->viewport()->mapToGlobal(position));
}

void RecordsPage::DeleteSelected() {
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    const int row = selected.first().row();
    model_->Change([row](std::vector<NamingRecord>& rows) {
        return DeleteNamingRecord(rows, static_cast<size_t>(row));
    });
    // The record that took the deleted one's place is selected next.
    if (model_->rowCount() > 0) list_->selectRow(std::min(row, model_->rowCount() - 1));
}

}  // namespace qinghe::ui
