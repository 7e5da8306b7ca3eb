// Page 3 "组合起名": the characters to combine and the scored list of their
// pairs.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace qinghe::ui {

class ResultListModel;
class ResultListView;

class CombinationPage : public QWidget {
    Q_OBJECT
  public:
    CombinationPage(ResultListModel* model, QWidget* parent = nullptr);

    QPlainTextEdit* characters() const { return characters_; }
    QPushButton* generate() const { return generate_; }
    ResultListView* list() const { return list_; }

  private:
    QPlainTextEdit* characters_;
    QPushButton* generate_;
    ResultListView* list_;
};

}  // namespace qinghe::ui
