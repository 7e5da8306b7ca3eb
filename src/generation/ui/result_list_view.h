// A scored result list as the pages show it: a read-only table with whole-row
// selection, alternating rows and one fixed row height, so that lists of
// 100 001 rows lay out at once.
#pragma once

#include <QTableView>

namespace qinghe::ui {

class ResultListView : public QTableView {
    Q_OBJECT
  public:
    // `name` is the list's object name, e.g. "超级列表框_高分起名".
    ResultListView(const QString& name, QAbstractItemModel* model, QWidget* parent = nullptr);

  Q_SIGNALS:
    // A row was double-clicked or Enter pressed on it.
    void rowActivated(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qinghe::ui
