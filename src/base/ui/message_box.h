// The one way the desktop program opens a message box: window-modal, opened
// without a nested event loop; `answered` runs when the box closes.
#pragma once

#include <QMessageBox>
#include <functional>

#include "base/messenger.h"

namespace qinghe::ui {

QMessageBox::Icon ToQtIcon(MessageIcon icon);

QMessageBox* OpenMessageBox(QWidget* parent, const QString& text, const QString& title,
                            MessageIcon icon, std::function<void()> answered = {});

}  // namespace qinghe::ui
