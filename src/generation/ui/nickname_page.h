// Page 4 "起小名": the four nickname patterns and the scored list.
#pragma once

#include <QWidget>

#include "generation/generation_inputs.h"

class QButtonGroup;
class QPushButton;

namespace qinghe::ui {

class ResultListModel;
class ResultListView;

class NicknamePage : public QWidget {
    Q_OBJECT
  public:
    NicknamePage(ResultListModel* model, QWidget* parent = nullptr);

    NicknamePattern Pattern() const;
    QPushButton* generate() const { return generate_; }
    ResultListView* list() const { return list_; }

  private:
    QButtonGroup* patterns_;
    QPushButton* generate_;
    ResultListView* list_;
};

}  // namespace qinghe::ui
