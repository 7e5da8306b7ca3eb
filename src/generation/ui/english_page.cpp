#include "generation/ui/english_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/gbk_byte_validator.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_boxes.h"
#include "generation/ui/english_list_model.h"
#include "generation/ui/result_list_view.h"

namespace qinghe::ui {
namespace {

QLineEdit* NameBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    LimitToGbkBytes(box, 4);
    return box;
}

QComboBox* LengthBox(const char* name, int selected, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    FillNumberBox(box, 3, 6, selected);
    return box;
}

}  // namespace

EnglishPage::EnglishPage(EnglishListModel* model, QWidget* parent) : QWidget(parent) {
    auto* input = NamedGroup("分组框9", "宝宝的中文名字", this);
    auto* grid = new QGridLayout(input);
    surname_ = NameBox("编辑框_英文姓氏", input);
    given_ = NameBox("编辑框_英文名字", input);
    auto* surname_label = new QLabel(QStringLiteral("姓氏:"), input);
    surname_label->setBuddy(surname_);
    auto* given_label = new QLabel(QStringLiteral("名字:"), input);
    given_label->setBuddy(given_);
    grid->addWidget(surname_label, 0, 0);
    grid->addWidget(surname_, 0, 1);
    grid->addWidget(given_label, 0, 2);
    grid->addWidget(given_, 0, 3);

    genders_ = new QButtonGroup(this);
    auto* gender_row = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
    } kGenders[] = {{"单选框_男性化", "男性化"}, {"单选框_女性化", "女性化"},
                    {"单选框_中性化", "中性化"}};
    for (int code = 1; code <= 3; ++code) {
        auto* button = new QRadioButton(QString::fromUtf8(kGenders[code - 1].caption), input);
        button->setObjectName(QString::fromUtf8(kGenders[code - 1].name));
        genders_->addButton(button, code);
        gender_row->addWidget(button);
    }
    genders_->button(1)->setChecked(true);
    grid->addLayout(gender_row, 0, 4);

    shortest_ = LengthBox("组合框_日子1", 3, input);
    longest_ = LengthBox("组合框_时间1", 6, input);
    longest_->setToolTip(QStringLiteral("选 6 时也包括 6 个以上字母的名字"));
    auto* length_label = new QLabel(QStringLiteral("名字长度:"), input);
    length_label->setBuddy(shortest_);
    auto* length_row = new QHBoxLayout;
    length_row->addWidget(shortest_);
    length_row->addWidget(new QLabel(QStringLiteral("至"), input));
    length_row->addWidget(longest_);
    length_row->addWidget(new QLabel(QStringLiteral("个字母"), input));
    length_row->addStretch();
    grid->addWidget(length_label, 1, 0);
    grid->addLayout(length_row, 1, 1, 1, 3);
    generate_ = NamedButton("按钮_英文起名", "生成", input);
    grid->addWidget(generate_, 1, 4, Qt::AlignRight);
    grid->setColumnStretch(4, 1);

    auto* output = NamedGroup("分组框13", "姓名列表(双击英文名字可以自动朗读)", this);
    list_ = new ResultListView(QStringLiteral("超级列表框_英文列表"),
                               model, output);
    (new QVBoxLayout(output))->addWidget(list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(output, 1);
}

int EnglishPage::Gender() const {
    return std::max(genders_->checkedId(), 0);
}

int EnglishPage::MinLength() const {
    return shortest_->currentText().toInt();
}

int EnglishPage::MaxLength() const {
    return longest_->currentText().toInt();
}

}  // namespace qinghe::ui
