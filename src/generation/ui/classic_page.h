// Page 10 "经典模式": a page of ready-made names for the surname, with
// 不满意?再生成一次 and 导出.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace qinghe::ui {

class ClassicPage : public QWidget {
    Q_OBJECT
  public:
    explicit ClassicPage(QWidget* parent = nullptr);

    QPlainTextEdit* names() const { return names_; }
    QPushButton* regenerate() const { return regenerate_; }
    QPushButton* export_names() const { return export_; }

  private:
    QPlainTextEdit* names_;
    QPushButton* regenerate_;
    QPushButton* export_;
};

}  // namespace qinghe::ui
