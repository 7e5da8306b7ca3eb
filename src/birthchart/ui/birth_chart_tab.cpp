#include "birthchart/ui/birth_chart_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "base/ui/number_boxes.h"
#include "base/ui/qt_text.h"
#include "birthchart/show_birth_chart.h"

namespace qinghe::ui {
namespace {

QComboBox* DateBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

QLabel* NamedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString DateText(const BirthDateTexts& date) {
    return FromGbk(date.year) + QStringLiteral("年") + FromGbk(date.month) +
           QStringLiteral("月") + FromGbk(date.day) + QStringLiteral("日") + FromGbk(date.hour) +
           QStringLiteral("时");
}

}  // namespace

BirthChartTab::BirthChartTab(std::function<BirthDateTexts()> naming_date, Messenger& messenger,
                             QWidget* parent)
    : QWidget(parent), naming_date_(std::move(naming_date)), messenger_(messenger) {
    auto* source = NamedGroup("分组框15", "出生日期", this);
    naming_ = new QRadioButton(QStringLiteral("使用起名日期:"), source);
    naming_->setObjectName(QStringLiteral("单选框1"));
    naming_->setChecked(true);
    naming_label_ = NamedLabel("透明标签_起名日期", source);
    custom_ = new QRadioButton(QStringLiteral("自定义日期:"), source);
    custom_->setObjectName(QStringLiteral("单选框_自定义日期"));
    year_ = DateBox("组合框_八字年份", source);
    month_ = DateBox("组合框_八字月份", source);
    day_ = DateBox("组合框_八字日子", source);
    hour_ = DateBox("组合框_八字时间", source);
    query_ = NamedButton("按钮_八字查询", "查询", source);

    auto* grid = new QGridLayout(source);
    grid->addWidget(naming_, 0, 0);
    grid->addWidget(naming_label_, 0, 1);
    grid->addWidget(custom_, 1, 0);
    auto* boxes = new QHBoxLayout;
    const std::pair<QComboBox*, const char*> parts[] = {
        {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}};
    for (const auto& [box, unit] : parts) {
        box->setAccessibleName(QStringLiteral("自定义日期") + QString::fromUtf8(unit));
        boxes->addWidget(box);
        boxes->addWidget(new QLabel(QString::fromUtf8(unit), source));
    }
    boxes->addStretch();
    boxes->addWidget(query_);
    grid->addLayout(boxes, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* result = NamedGroup("分组框14", "八字信息", this);
    report_ = new QPlainTextEdit(result);
    report_->setObjectName(QStringLiteral("编辑框_八字信息"));
    report_->setAccessibleName(QStringLiteral("八字信息"));
    report_->setReadOnly(true);
    elements_ = NamedLabel("八字五行标签", result);
    missing_ = NamedLabel("缺五行标签", result);
    auto* labels = new QHBoxLayout;
    labels->addWidget(new QLabel(QStringLiteral("八字五行:"), result));
    labels->addWidget(elements_);
    labels->addSpacing(24);
    labels->addWidget(new QLabel(QStringLiteral("五行缺:"), result));
    labels->addWidget(missing_);
    labels->addStretch();
    auto* result_layout = new QVBoxLayout(result);
    result_layout->addLayout(labels);
    result_layout->addWidget(report_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(result, 1);

    PrepareVisit();
    connect(query_, &QPushButton::clicked, this, &BirthChartTab::Query);
}

void BirthChartTab::PrepareVisit() {
    naming_label_->setText(DateText(naming_date_()));
    FillYearBox(year_);
    FillNumberBox(month_, 1, 12, 1);
    FillNumberBox(day_, 1, 31, 1);
    FillNumberBox(hour_, 0, 23, 0);
}

void BirthChartTab::Query() {
    ShowBirthChart(*this, messenger_);
}

BirthDateTexts BirthChartTab::SelectedDate() const {
    const BirthDateTexts own{ToGbk(year_->currentText()), ToGbk(month_->currentText()),
                             ToGbk(day_->currentText()), ToGbk(hour_->currentText())};
    const BirthDateTexts naming = naming_date_();
    return SelectedBirthDate(custom_->isChecked(), own, naming);
}

std::string BirthChartTab::ReportText() const {
    QString text = report_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));  // the report's own line breaks
    return ToGbk(text);
}

void BirthChartTab::SetReportText(const std::string& text) {
    // The report's "\r\n" line breaks become the box's own.
    QString shown = FromGbk(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    report_->setPlainText(shown);
}

void BirthChartTab::SetElementLabel(const std::string& text) {
    elements_->setText(FromGbk(text));
}

void BirthChartTab::SetMissingLabel(const std::string& text) {
    missing_->setText(FromGbk(text));
}

}  // namespace qinghe::ui
