#include "app/ui/mode_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ui/mode_hints.h"
#include "base/ui/clickable_label.h"
#include "base/ui/gbk_byte_validator.h"
#include "base/ui/number_boxes.h"
#include "base/ui/qt_text.h"

namespace qinghe::ui {
namespace {

// The ▽ label's state, "set" or "none", as the skins' style sheets select it.
constexpr char kGenerationCharProperty[] = "generationChar";

QComboBox* Box(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// A caption label that names `field` for the keyboard (its buddy) and for
// screen readers (the caption without its colon).
QLabel* Caption(const char* text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(field);
    if (field->accessibleName().isEmpty()) {
        QString name = label->text();
        name.chop(name.endsWith(QLatin1Char(':')) ? 1 : 0);
        field->setAccessibleName(name);
    }
    return label;
}

}  // namespace

ModePage::ModePage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeBabyInfo());
    layout->addWidget(MakeModeChoice(), 1);
}

QWidget* ModePage::MakeBabyInfo() {
    auto* group = new QGroupBox(QStringLiteral("宝宝信息："), this);
    group->setObjectName(QStringLiteral("分组框1"));
    auto* grid = new QGridLayout(group);

    surname_ = new QLineEdit(group);
    surname_->setObjectName(QStringLiteral("编辑框_姓氏"));
    surname_->setPlaceholderText(QStringLiteral("如：李、欧阳"));
    surname_->setMaximumWidth(surname_->fontMetrics().horizontalAdvance(QStringLiteral("如：李、欧阳")) * 2);
    LimitToGbkBytes(surname_, 4);
    generation_char_ = new ClickableLabel(QStringLiteral("▽"), group);
    generation_char_->setObjectName(QStringLiteral("标签_设置辈份"));
    generation_char_->setAccessibleName(QStringLiteral("设置辈份"));
    generation_char_->setToolTip(QStringLiteral("设置辈份（字辈）"));
    ShowGenerationCharSet(false);
    sex_ = Box("组合框_性别", group);
    sex_->addItems({QStringLiteral("男"), QStringLiteral("女")});
    name_length_ = Box("组合框_名字个数", group);
    name_length_->addItems({QStringLiteral("一字"), QStringLiteral("二字")});

    auto* name_row = new QHBoxLayout;
    name_row->addWidget(surname_);
    name_row->addWidget(generation_char_);
    grid->addWidget(Caption("姓氏:", surname_, group), 0, 0);
    grid->addLayout(name_row, 0, 1);
    grid->addWidget(Caption("性别:", sex_, group), 0, 2);
    grid->addWidget(sex_, 0, 3);
    grid->addWidget(Caption("名字个数:", name_length_, group), 0, 4);
    grid->addWidget(name_length_, 0, 5);

    year_ = Box("组合框_年份", group);
    month_ = Box("组合框_月份", group);
    day_ = Box("组合框_日子", group);
    hour_ = Box("组合框_时间", group);
    minute_ = Box("组合框_分钟", group);
    ResetDateBoxes();
    auto* date_row = new QHBoxLayout;
    const std::pair<QComboBox*, const char*> parts[] = {
        {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}, {minute_, "分"}};
    for (const auto& [box, unit] : parts) {
        box->setAccessibleName(QStringLiteral("出生") + QString::fromUtf8(unit));
        date_row->addWidget(box);
        auto* unit_label = new QLabel(QString::fromUtf8(unit), group);
        unit_label->setBuddy(box);
        date_row->addWidget(unit_label);
    }
    date_row->addStretch();
    grid->addWidget(Caption("出生日期(公历):", year_, group), 1, 0);
    grid->addLayout(date_row, 1, 1, 1, 5);
    grid->setColumnStretch(6, 1);

    connect(surname_, &QLineEdit::returnPressed, this, &ModePage::startRequested);
    connect(generation_char_, &ClickableLabel::clicked, this, &ModePage::generationCharRequested);
    return group;
}

QWidget* ModePage::MakeModeChoice() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    auto* intro = new QLabel(
        QStringLiteral("填好宝宝的姓氏、性别、名字个数和出生日期，选一种起名模式，再点“开始起名”。"
                       "双击列表中的名字可以查看它的详细解释，看过的名字会记在“起名记录”里。"),
        area);
    intro->setObjectName(QStringLiteral("透明标签11"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(QStringLiteral("请选择起名模式:"), area));

    modes_ = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    int index = 0;
    for (const ModeChoice& choice : ModeChoices()) {
        // Each mode: its button with a picture, and under it what it does.
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption), area);
        button->setObjectName(QString::fromUtf8(choice.button));
        button->setIcon(QIcon(HintImage(choice.image)));
        const int icon = button->fontMetrics().height() * 3 / 2;
        button->setIconSize(QSize(icon, icon));
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        auto* hint = new QLabel(QString::fromUtf8(choice.hint), area);
        hint->setWordWrap(true);
        hint->setIndent(icon + button->fontMetrics().height());
        hint->setBuddy(button);
        button->setAccessibleDescription(hint->text());
        modes_->addButton(button, static_cast<int>(choice.mode));
        const int row = 2 * (index / 2), column = index % 2;
        grid->addWidget(button, row, column);
        grid->addWidget(hint, row + 1, column, Qt::AlignTop);
        ++index;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    ModeButton(GenerationMode::kClassic)->setChecked(true);
    layout->addLayout(grid);
    layout->addStretch();

    avoid_unsuitable_ = new QCheckBox(QStringLiteral("避开不宜用字"), area);
    avoid_unsuitable_->setObjectName(QStringLiteral("选择框_避开不宜用字"));
    avoid_unsuitable_->setChecked(true);
    avoid_unsuitable_->setToolTip(
        QStringLiteral("不列出含有不宜取名的字（如疾病、灾祸、粗俗之字）或读起来像不雅词语的名字"));

    start_ = new QPushButton(QStringLiteral("开始起名"), area);
    start_->setObjectName(QStringLiteral("按钮_起名"));
    start_->setDefault(true);
    start_->setMinimumSize(start_->sizeHint().width() * 2, start_->sizeHint().height() * 3 / 2);
    QFont start_font = start_->font();
    start_font.setBold(true);
    start_font.setPointSizeF(start_font.pointSizeF() * 1.2);
    start_->setFont(start_font);
    auto* start_row = new QHBoxLayout;
    start_row->addWidget(avoid_unsuitable_);
    start_row->addStretch();
    start_row->addWidget(start_);
    layout->addLayout(start_row);

    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT modeSelected(static_cast<GenerationMode>(id)); });
    connect(start_, &QPushButton::clicked, this, &ModePage::startRequested);
    return area;
}

GenerationMode ModePage::SelectedMode() const {
    return static_cast<GenerationMode>(modes_->checkedId());
}

QRadioButton* ModePage::ModeButton(GenerationMode mode) const {
    return static_cast<QRadioButton*>(modes_->button(static_cast<int>(mode)));
}

BirthDateTexts ModePage::NamingDate() const {
    return {ToGbk(year_->currentText()), ToGbk(month_->currentText()), ToGbk(day_->currentText()),
            ToGbk(hour_->currentText())};
}

void ModePage::ResetDateBoxes() {
    FillYearBox(year_);
    FillNumberBox(month_, 1, 12, 1);
    FillNumberBox(day_, 1, 31, 1);
    FillNumberBox(hour_, 0, 23, 0);
    FillNumberBox(minute_, 0, 59, 0);
}

void ModePage::ShowGenerationCharSet(bool set) {
    // Red while a generation character is set, grey otherwise: the skin
    // gives each state a red and a grey that read on its own background.
    generation_char_->setProperty(kGenerationCharProperty,
                                  set ? QStringLiteral("set") : QStringLiteral("none"));
    generation_char_->style()->unpolish(generation_char_);
    generation_char_->style()->polish(generation_char_);
}

}  // namespace qinghe::ui
