// A small label that acts like a button: a left click (on release), Enter or
// the space bar emit clicked(). Reachable with Tab.
#pragma once

#include <QLabel>

namespace qinghe::ui {

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  Q_SIGNALS:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qinghe::ui
