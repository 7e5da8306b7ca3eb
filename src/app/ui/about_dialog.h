// "关于软件": the program's name, version, what it does and where its data
// comes from.
#pragma once

#include <QDialog>

namespace qinghe::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent);
};

}  // namespace qinghe::ui
