// Page 1 "高分模式": the high-score list with 暂停/继续, 不满意?再生成一次 and
// 导出列表.
#pragma once

#include <QWidget>

class QPushButton;

namespace qinghe::ui {

class ResultListModel;
class ResultListView;

class HighScorePage : public QWidget {
    Q_OBJECT
  public:
    HighScorePage(ResultListModel* model, QWidget* parent = nullptr);

    ResultListView* list() const { return list_; }
    QPushButton* pause() const { return pause_; }
    QPushButton* regenerate() const { return regenerate_; }
    QPushButton* export_list() const { return export_; }

  private:
    ResultListView* list_;
    QPushButton* pause_;
    QPushButton* regenerate_;
    QPushButton* export_;
};

}  // namespace qinghe::ui
