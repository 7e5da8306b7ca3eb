// "请稍等": the small modeless window shown while a run prepares its names.
#pragma once

#include <QDialog>

namespace qinghe::ui {

class WaitingBox : public QDialog {
    Q_OBJECT
  public:
    explicit WaitingBox(QWidget* parent);
};

}  // namespace qinghe::ui
