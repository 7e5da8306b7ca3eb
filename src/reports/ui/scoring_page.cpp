#include "reports/ui/scoring_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/gbk_byte_validator.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_boxes.h"
#include "generation/ui/result_list_view.h"
#include "records/ui/naming_record_model.h"
#include "records/ui/stored_name_list.h"

namespace qinghe::ui {
namespace {

// One or two Chinese characters.
constexpr int kNameBoxBytes = 4;

QLineEdit* NameBox(const char* name, const char* accessible, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setAccessibleName(QString::fromUtf8(accessible));
    LimitToGbkBytes(box, kNameBoxBytes);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("欧阳欧阳")) * 2);
    return box;
}

QComboBox* DateBox(const char* name, const char* unit, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setAccessibleName(QStringLiteral("出生") + QString::fromUtf8(unit));
    return box;
}

QLabel* Caption(const char* text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

ScoringPage::ScoringPage(QWidget* parent) : QWidget(parent) {
    auto* input = NamedGroup("分组框11", "请输入要评分的姓名", this);
    surname_ = NameBox("编辑框_评分姓氏", "评分姓氏", input);
    given_ = NameBox("编辑框_评分名字", "评分名字", input);
    year_ = DateBox("组合框_评分年份", "年", input);
    month_ = DateBox("组合框_评分月份", "月", input);
    day_ = DateBox("组合框_评分日子", "日", input);
    hour_ = DateBox("组合框_评分时间", "时", input);
    minute_ = DateBox("组合框_评分分钟", "分", input);
    rate_ = NamedButton("按钮_评分", "评分", input);
    rate_->setDefault(true);

    auto* grid = new QGridLayout(input);
    grid->addWidget(Caption("姓氏:", surname_, input), 0, 0);
    grid->addWidget(surname_, 0, 1);
    grid->addWidget(Caption("名字:", given_, input), 0, 2);
    grid->addWidget(given_, 0, 3);
    grid->addWidget(rate_, 0, 5);
    auto* date_row = new QHBoxLayout;
    const std::pair<QComboBox*, const char*> parts[] = {
        {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}, {minute_, "分"}};
    for (const auto& [box, unit] : parts) {
        date_row->addWidget(box);
        date_row->addWidget(Caption(unit, box, input));
    }
    date_row->addStretch();
    grid->addWidget(Caption("出生日期:", year_, input), 1, 0);
    grid->addLayout(date_row, 1, 1, 1, 5);
    grid->setColumnStretch(4, 1);
    PrepareVisit({});

    auto* rated = NamedGroup("分组框12", "姓名列表(双击姓名可查看详细解释)", this);
    model_ = new NamingRecordModel(this);
    list_ = StoredNameList(QStringLiteral("超级列表框_评分列表"), model_, rated);
    (new QVBoxLayout(rated))->addWidget(list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(rated, 1);

    connect(rate_, &QPushButton::clicked, this, &ScoringPage::rateRequested);
    connect(surname_, &QLineEdit::returnPressed, this, &ScoringPage::rateRequested);
    connect(given_, &QLineEdit::returnPressed, this, &ScoringPage::rateRequested);
}

void ScoringPage::PrepareVisit(const QString& surname) {
    surname_->setText(surname);
    FillYearBox(year_);
    FillNumberBox(month_, 1, 12, 1);
    FillNumberBox(day_, 1, 31, 1);
    FillNumberBox(hour_, 0, 23, 0);
    FillNumberBox(minute_, 0, 59, 0);
}

}  // namespace qinghe::ui
