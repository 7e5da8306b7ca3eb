#include "reports/ui/dictionary_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/gbk_byte_validator.h"
#include "base/ui/message_box.h"
#include "base/ui/named_widgets.h"
#include "base/ui/qt_text.h"
#include "reports/dictionary_pages.h"
#include "reports/typed_name_check.h"
#include "reports/ui/page_window.h"

namespace qinghe::ui {
namespace {

// Room for a word or a short phrase; the query is of the whole text, and
// only a single character has a page of its own.
constexpr int kLongestQueryBytes = 32;

}  // namespace

DictionaryWindow::DictionaryWindow(DbObject& db, OutputFolders folders, QWidget* parent)
    : QDialog(parent), db_(db), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("汉字查询"));
    setWindowTitle(QStringLiteral("汉字查询"));
    auto* prompt = new QLabel(QStringLiteral("请输入要查询的汉字:"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("编辑框1"));
    text_->setAccessibleName(QStringLiteral("要查询的汉字"));
    LimitToGbkBytes(text_, kLongestQueryBytes);
    prompt->setBuddy(text_);
    query_ = NamedButton("按钮_查询", "查询", this);
    query_->setDefault(true);  // Enter in the box queries

    auto* row = new QHBoxLayout;
    row->addWidget(text_, 1);
    row->addWidget(query_);
    // Only a single character has a page of its own: say so before asking.
    auto* hint = new QLabel(QStringLiteral("每次查询一个汉字，如：铭"), this);
    hint->setStyleSheet(QStringLiteral("color: rgb(110, 110, 110);"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(prompt);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addStretch();
    resize(QSize(289, 109).expandedTo(sizeHint()));
    connect(query_, &QPushButton::clicked, this, &DictionaryWindow::Query);
}

PageWindow* DictionaryWindow::page_window() const {
    return page_window_;
}

void DictionaryWindow::Query() {
    const DictionaryPage answer = QueryCharacter(db_, ToGbk(text_->text()), folders_);
    if (!answer.refusal.empty()) {
        OpenMessageBox(this, FromGbk(answer.refusal), FromGbk(PromptTitle()), MessageIcon::kNone);
        return;
    }
    if (!answer.page) {
        OpenMessageBox(this, QStringLiteral("无法写入汉字的解释页，请检查数据文件夹是否可写。"),
                       FromGbk(PromptTitle()), MessageIcon::kWarning);
        return;
    }
    // One page window at a time: a new query shows its page in it.
    if (page_window_ == nullptr) page_window_ = new PageWindow(this);
    page_window_->ShowPage(*answer.page, FromGbk(answer.caption));
    page_window_->show();
    page_window_->raise();
    page_window_->activateWindow();
}

}  // namespace qinghe::ui
