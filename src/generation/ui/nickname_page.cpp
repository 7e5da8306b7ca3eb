#include "generation/ui/nickname_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace qinghe::ui {

NicknamePage::NicknamePage(ResultListModel* model, QWidget* parent) : QWidget(parent) {
    auto* style = NamedGroup("分组框7", "小名样式", this);
    auto* row = new QHBoxLayout(style);
    row->addWidget(new QLabel(QStringLiteral("小名样式:"), style));
    patterns_ = new QButtonGroup(this);
    const struct {
        const char* name;
        const char* caption;
        NicknamePattern pattern;
    } kPatterns[] = {{"单选框_AA型", "AA型", NicknamePattern::kDoubled},
                     {"单选框_小A型", "小A型", NicknamePattern::kXiaoPrefix},
                     {"单选框_A儿型", "A儿型", NicknamePattern::kErSuffix},
                     {"单选框_阿A型", "阿A型", NicknamePattern::kAhPrefix}};
    for (const auto& p : kPatterns) {
        auto* button = new QRadioButton(QString::fromUtf8(p.caption), style);
        button->setObjectName(QString::fromUtf8(p.name));
        patterns_->addButton(button, static_cast<int>(p.pattern));
        row->addWidget(button);
    }
    patterns_->button(static_cast<int>(NicknamePattern::kDoubled))->setChecked(true);
    row->addStretch();
    generate_ = NamedButton("按钮_起小名", "生成", style);
    row->addWidget(generate_);

    auto* output = NamedGroup("分组框8", "小名列表(双击姓名可查看详细解释)", this);
    list_ = new ResultListView(QStringLiteral("超级列表框_小名列表"), model, output);
    (new QVBoxLayout(output))->addWidget(list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(style);
    layout->addWidget(output, 1);
}

NicknamePattern NicknamePage::Pattern() const {
    int id = patterns_->checkedId();
    return id < 0 ? NicknamePattern::kNone : static_cast<NicknamePattern>(id);
}

}  // namespace qinghe::ui
