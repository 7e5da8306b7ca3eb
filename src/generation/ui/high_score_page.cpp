#include "generation/ui/high_score_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace qinghe::ui {

HighScorePage::HighScorePage(ResultListModel* model, QWidget* parent) : QWidget(parent) {
    auto* group = NamedGroup("分组框3", "姓名列表(双击姓名可查看详细解释)", this);
    list_ = new ResultListView(QStringLiteral("超级列表框_高分起名"), model, group);
    (new QVBoxLayout(group))->addWidget(list_);

    pause_ = NamedButton("按钮_高分暂停", "暂停", this);
    pause_->setEnabled(false);
    regenerate_ = NamedButton("按钮_再生成一次", "不满意?再生成一次", this);
    export_ = NamedButton("按钮_高分导出", "导出列表", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pause_, regenerate_, export_})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
}

}  // namespace qinghe::ui
