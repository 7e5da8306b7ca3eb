// Page 9 "超吉模式": the element filters, the super-lucky list, the
// explanation "超“吉”筛选原理", and 生成 / 暂停 / 导出.
#pragma once

#include <QWidget>

class QPushButton;

namespace qinghe::ui {

class ElementFilterRows;
class ResultListModel;
class ResultListView;

class SuperLuckyPage : public QWidget {
    Q_OBJECT
  public:
    SuperLuckyPage(ResultListModel* model, QWidget* parent = nullptr);

    ElementFilterRows* filters() const { return filters_; }
    ResultListView* list() const { return list_; }
    QPushButton* generate() const { return generate_; }
    QPushButton* pause() const { return pause_; }
    QPushButton* export_list() const { return export_; }

  private:
    ElementFilterRows* filters_;
    ResultListView* list_;
    QPushButton* generate_;
    QPushButton* pause_;
    QPushButton* export_;
};

}  // namespace qinghe::ui
