#include "reading/ui/article_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/atomic_file.h"
#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"
#include "generation/ui/result_list_view.h"
#include "reading/article_library.h"
#include "reading/ui/reading_view.h"
#include "reading/ui/title_list_model.h"
#include "reports/article_page.h"
#include "text/gbk_literal.h"

namespace qinghe::ui {
namespace {

constexpr int kListWidth = 232;

}  // namespace

ArticleWindow::ArticleWindow(DbObject& db, QWidget* parent)
    : QMainWindow(parent, Qt::Window), db_(db) {
    setObjectName(QStringLiteral("文章阅读窗口"));
    setWindowTitle(QStringLiteral("文章阅读窗口"));
    BuildToolbar();

    auto* central = new QWidget(this);
    auto* rule = new QFrame(central);
    rule->setObjectName(QStringLiteral("分组框4"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    titles_ = new TitleListModel(QStringLiteral("文章标题[点击阅读]"), false, this);
    list_ = new ResultListView(QStringLiteral("超级列表框_文章阅读"), titles_, central);
    list_->setAlternatingRowColors(false);
    list_->setFixedWidth(kListWidth);  // the article takes the rest of a wider window
    view_ = new ReadingView(central);
    view_->setAccessibleName(QStringLiteral("文章"));
    auto* panes = new QHBoxLayout;
    panes->setSpacing(8);
    panes->addWidget(list_);
    panes->addWidget(view_, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 4, 4, 0);
    layout->addWidget(rule);
    layout->addLayout(panes, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("状态条1"));
    resize(876, 534);

    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ArticleWindow::ShowArticle);
    export_->setEnabled(false);
    print_->setEnabled(false);
    UpdateHistoryButtons();
}

ArticleWindow::~ArticleWindow() = default;

void ArticleWindow::BuildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("工具条1"));
    bar->setObjectName(QStringLiteral("工具条1"));
    bar->setMovable(false);
    auto add = [this, bar](const char* caption, auto handler) {
        if (!bar->actions().isEmpty()) bar->addSeparator();
        QAction* action = bar->addAction(QString::fromUtf8(caption));
        action->setObjectName(QStringLiteral("工具条1_") + QString::fromUtf8(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    home_ = add("首页", [this] {
        if (titles_->rowCount() > 0) list_->setCurrentIndex(titles_->index(0, 0));
    });
    back_ = add("后退", [this] { GoTo(-1); });
    forward_ = add("前进", [this] { GoTo(+1); });
    export_ = add("导出", [this] { Export(); });
    print_ = add("打印", [this] { Print(); });
    add("退出", [this] { close(); });
}

void ArticleWindow::OpenCategory(const QString& table, const QString& category) {
    setWindowTitle(category);
    table_ = ToGbk(table);
    std::vector<TitleListModel::Row> rows;
    for (const ArticleEntry& article : ListArticles(db_, table_, ToGbk(category)))
        rows.push_back({FromGbk(article.title), article.row});
    history_.clear();
    history_at_ = -1;
    titles_->SetRows(std::move(rows));
    if (titles_->rowCount() > 0)
        list_->setCurrentIndex(titles_->index(0, 0));  // shows the first article
    else
        ShowArticle();
}

void ArticleWindow::ShowArticle() {
    const int row = list_->currentIndex().row();
    const TitleListModel::Row* chosen = titles_->RowAt(row);
    if (chosen == nullptr) {
        view_->ShowPage(ArticlePageHtml("本类暂无文章"_gbk, {}));
    } else {
        const Article article = ReadArticle(db_, table_, chosen->id);
        view_->ShowPage(ArticlePageHtml(article.title, article.body));
        if (!stepping_) {
            history_.resize(static_cast<size_t>(history_at_ + 1));
            history_.push_back(row);
            history_at_ = static_cast<int>(history_.size()) - 1;
        }
    }
    export_->setEnabled(chosen != nullptr);
    print_->setEnabled(chosen != nullptr);
    UpdateHistoryButtons();
}

void ArticleWindow::GoTo(int history_step) {
    const int target = history_at_ + history_step;
    if (target < 0 || target >= static_cast<int>(history_.size())) return;
    history_at_ = target;
    stepping_ = true;
    list_->setCurrentIndex(titles_->index(history_[static_cast<size_t>(target)], 0));
    stepping_ = false;
    UpdateHistoryButtons();
}

void ArticleWindow::UpdateHistoryButtons() {
    back_->setEnabled(history_at_ > 0);
    forward_->setEnabled(history_at_ + 1 < static_cast<int>(history_.size()));
    home_->setEnabled(titles_->rowCount() > 0);
}

void ArticleWindow::Export() {
    const TitleListModel::Row* chosen = titles_->RowAt(list_->currentIndex().row());
    if (chosen == nullptr) return;
    auto* dialog = new QFileDialog(this, QStringLiteral("导出文章"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("网页文件 (*.html)"));
    dialog->setDefaultSuffix(QStringLiteral("html"));
    dialog->selectFile(chosen->text + QStringLiteral(".html"));
    const std::string page = view_->page();
    connect(dialog, &QFileDialog::fileSelected, this, [this, page](const QString& file) {
        if (!WriteFileAtomically(file.toStdString(), page))
            OpenMessageBox(this, QStringLiteral("无法保存到 %1").arg(file), QStringLiteral("提示"),
                           MessageIcon::kWarning);
    });
    dialog->open();
}

void ArticleWindow::Print() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer_.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { view_->print(printer_.get()); });
    dialog->open();
}

}  // namespace qinghe::ui
