// Page 8 "起名记录": the naming records "超级列表框_记录列表", reopened by a
// double click, deleted through the popup menu "记录列表菜单" › "删除记录".
#pragma once

#include <QWidget>

class QAction;
class QMenu;

namespace qinghe::ui {

class NamingRecordModel;
class ResultListView;

class RecordsPage : public QWidget {
    Q_OBJECT
  public:
    explicit RecordsPage(QWidget* parent = nullptr);

    ResultListView* list() const { return list_; }
    NamingRecordModel* model() const { return model_; }
    QMenu* menu() const { return menu_; }

    // "删除记录": deletes the selected record (if any) and renumbers the rest.
    void DeleteSelected();

  private:
    void ShowMenu(const QPoint& position);

    NamingRecordModel* model_;
    ResultListView* list_;
    QMenu* menu_;
    QAction* delete_;
};

}  // namespace qinghe::ui
