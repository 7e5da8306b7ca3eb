// Controls made with their object name (the window's control names, such as
// "按钮_高分暂停") and caption in one step.
#pragma once

#include <QGroupBox>
#include <QPushButton>

namespace qinghe::ui {

inline QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

inline QGroupBox* NamedGroup(const char* name, const char* title, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(QString::fromUtf8(name));
    return group;
}

}  // namespace qinghe::ui
