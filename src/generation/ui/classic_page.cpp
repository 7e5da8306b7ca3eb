#include "generation/ui/classic_page.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"

namespace qinghe::ui {

ClassicPage::ClassicPage(QWidget* parent) : QWidget(parent) {
    auto* group = NamedGroup("分组框20", "经典名字", this);
    names_ = new QPlainTextEdit(group);
    names_->setObjectName(QStringLiteral("编辑框_经典名字"));
    names_->setAccessibleName(QStringLiteral("经典名字"));
    names_->setReadOnly(true);
    (new QVBoxLayout(group))->addWidget(names_);

    regenerate_ = NamedButton("按钮_经典生成", "不满意?再生成一次", this);
    export_ = NamedButton("按钮_经典导出", "导出", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(regenerate_);
    buttons->addWidget(export_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
}

}  // namespace qinghe::ui
