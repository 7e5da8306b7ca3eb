#include "generation/ui/combination_page.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace qinghe::ui {

CombinationPage::CombinationPage(ResultListModel* model, QWidget* parent) : QWidget(parent) {
    auto* input = NamedGroup("分组框6", "请在此处输入要组合的字", this);
    characters_ = new QPlainTextEdit(QStringLiteral("圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"),
                                     input);
    characters_->setObjectName(QStringLiteral("编辑框_组合的字"));
    characters_->setPlaceholderText(
        QStringLiteral("输入想用的字，例如：圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"));
    characters_->setAccessibleName(QStringLiteral("要组合的字"));
    characters_->setTabChangesFocus(true);
    characters_->setMaximumHeight(characters_->fontMetrics().height() * 4);
    generate_ = NamedButton("按钮_组合起名", "生成", input);
    auto* input_row = new QHBoxLayout(input);
    input_row->addWidget(characters_, 1);
    input_row->addWidget(generate_, 0, Qt::AlignBottom);

    auto* output = NamedGroup("分组框2", "组合的名字(双击姓名可查看详细解释)", this);
    list_ = new ResultListView(QStringLiteral("超级列表框_组合列表"), model, output);
    (new QVBoxLayout(output))->addWidget(list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(output, 1);
}

}  // namespace qinghe::ui
