#include "generation/ui/waiting_box.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qinghe::ui {

WaitingBox::WaitingBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("等待窗口"));
    setWindowTitle(QStringLiteral("请稍等"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("外形框1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* label = new QLabel(QStringLiteral("正在生成,请稍等一下......"), frame);
    auto* busy = new QProgressBar(frame);
    busy->setObjectName(QStringLiteral("图片框1"));
    busy->setRange(0, 0);  // an endless busy bar
    busy->setTextVisible(false);
    busy->setAccessibleName(QStringLiteral("正在生成"));
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(label);
    inner->addWidget(busy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setMinimumWidth(380);
}

}  // namespace qinghe::ui
