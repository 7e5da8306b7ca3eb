#include "generation/ui/generation_char_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/gbk_byte_validator.h"
#include "base/ui/message_box.h"
#include "base/ui/named_widgets.h"
#include "base/ui/qt_text.h"
#include "numerology/name_validation.h"
#include "text/gbk_literal.h"

namespace qinghe::ui {
namespace {

QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
    radio->setObjectName(QString::fromUtf8(name));
    return radio;
}

QLineEdit* CharBox(const char* name, const char* text, QRadioButton* caption, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setAccessibleName(caption->text().remove(QLatin1Char(' ')));
    box->setMaxLength(4);
    LimitToGbkBytes(box, 4);
    return box;
}

}  // namespace

GenerationCharDialog::GenerationCharDialog(DbObject& db, const GenerationCharSetting& setting,
                                           QWidget* parent)
    : QDialog(parent), db_(db), setting_(setting) {
    setObjectName(QStringLiteral("设置辈份窗口"));
    setWindowTitle(QStringLiteral("设置辈份"));
    setModal(true);

    auto* advice = new QLabel(
        QStringLiteral("高分模式下建议不设置辈份,设置后生成名字较少,且很难取得高分名字"), this);
    advice->setWordWrap(true);
    none_ = Radio("单选框_不设置辈份", "不设置辈份", this);
    second_ = Radio("单选框_设置第二个字", "第  二  个字设定为", this);
    third_ = Radio("单选框_设置第三个字", "第  三  个字设定为", this);
    second_box_ = CharBox("编辑框_第二个字", "志", second_, this);
    third_box_ = CharBox("编辑框_第三个字", "强", third_, this);

    auto* grid = new QGridLayout;
    grid->addWidget(none_, 0, 0, 1, 3);
    grid->addWidget(second_, 1, 0);
    grid->addWidget(second_box_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("如：李志强中的“志”"), this), 1, 2);
    grid->addWidget(third_, 2, 0);
    grid->addWidget(third_box_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("如：李志强中的“强”"), this), 2, 2);

    auto* ok = NamedButton("按钮_辈份确定", "确定", this);
    auto* cancel = NamedButton("按钮_辈份取消", "取消", this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advice);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    switch (setting.kind) {
        case GenerationCharKind::kNone:
            none_->setChecked(true);
            break;
        case GenerationCharKind::kSecond:
            second_->setChecked(true);
            break;
        case GenerationCharKind::kThird:
            third_->setChecked(true);
            break;
    }
    connect(ok, &QPushButton::clicked, this, &GenerationCharDialog::Confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        setting_ = {};
        reject();
    });
}

void GenerationCharDialog::Confirm() {
    if (none_->isChecked()) {
        setting_ = {};
        accept();
        return;
    }
    const bool second = second_->isChecked();
    const StrictGbk typed = ToGbkStrict((second ? second_box_ : third_box_)->text());
    const std::string refusal =
        typed.gbk.empty() && typed.ok()
            ? "请输入所设定的"_gbk + (second ? "第二个字"_gbk : "第三个字"_gbk)
            : CheckTypedName(NamePart::kCharacter, typed, db_).message;
    if (!refusal.empty()) {
        // The window stays open; the setting in force stays as it was.
        OpenMessageBox(this, FromGbk(refusal), QStringLiteral("提示"), MessageIcon::kWarning);
        return;
    }
    setting_.kind = second ? GenerationCharKind::kSecond : GenerationCharKind::kThird;
    (second ? setting_.second : setting_.third) = typed.gbk;
    accept();
}

}  // namespace qinghe::ui
