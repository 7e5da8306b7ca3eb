#include "generation/ui/super_lucky_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "generation/ui/element_filter_rows.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace qinghe::ui {

SuperLuckyPage::SuperLuckyPage(ResultListModel* model, QWidget* parent) : QWidget(parent) {
    auto* filter_group = NamedGroup("分组框16", "请设置五行筛选条件", this);
    filters_ = new ElementFilterRows(filter_group);
    (new QVBoxLayout(filter_group))->addWidget(filters_);

    auto* method_group = NamedGroup("分组框18", "超“吉”筛选原理", this);
    auto* method = new QLabel(
        QStringLiteral("系统把常用取名字两两组合，逐个计算五格、三才和评分，只列出这个姓氏能得到的"
                       "最高分的名字，最多十万个。五行筛选可以限定第二个字或第三个字的五行，也可以"
                       "要求所有字（含姓）都带或都不带某些五行。天格只由姓决定：单姓是姓的笔画加一，"
                       "复姓是两个字的笔画之和。由于姓是固定的，天格也是固定的，所以天格为凶时无法"
                       "得到100分！"),
        method_group);
    method->setWordWrap(true);
    (new QVBoxLayout(method_group))->addWidget(method);

    auto* top = new QHBoxLayout;
    top->addWidget(filter_group, 3);
    top->addWidget(method_group, 2);

    auto* list_group = NamedGroup("分组框17", "姓名列表(双击姓名可查看详细解释)", this);
    list_ = new ResultListView(QStringLiteral("超级列表框_超吉起名"), model, list_group);
    (new QVBoxLayout(list_group))->addWidget(list_);

    generate_ = NamedButton("按钮_超吉生成", "生成", this);
    pause_ = NamedButton("按钮_超吉暂停", "暂停", this);
    pause_->setEnabled(false);
    export_ = NamedButton("按钮_超吉导出", "导出", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {generate_, pause_, export_})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_group, 1);
    layout->addLayout(buttons);
}

}  // namespace qinghe::ui
