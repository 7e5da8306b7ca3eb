#include "reports/ui/name_detail_window.h"

#include <QAction>
#include <QTabWidget>

#include "base/ui/qt_text.h"
#include "reports/ui/report_view.h"

namespace qinghe::ui {
namespace {

constexpr int kSurnameTab = 5;

const QString& DesignedCaption() {
    static const QString caption = QStringLiteral("姓名详细解释");
    return caption;
}

}  // namespace

NameDetailWindow::NameDetailWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("NameDetailWindow"));
    setWindowTitle(DesignedCaption());
    setAttribute(Qt::WA_DeleteOnClose);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹1"));
    tabs_->setDocumentMode(true);
    const char* titles[] = {"姓名详细解释", "1", "2", "3", "4", "5"};
    for (int tab = 0; tab < 6; ++tab) {
        auto* view = new ReportView(QStringLiteral("网页浏览框%1").arg(tab + 1), tabs_);
        views_[static_cast<size_t>(tab)] = view;
        tabs_->addTab(view, QString::fromUtf8(titles[tab]));
        // Until a name makes them available.
        if (tab > 0) tabs_->setTabVisible(tab, false);
    }
    toolbar_ = BuildReportFrame(this, tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, &NameDetailWindow::TabChosen);
    connect(toolbar_.home, &QAction::triggered, this, &NameDetailWindow::ShowNamePage);
    connect(toolbar_.print, &QAction::triggered, this, [this] { CurrentView()->Print(); });
    connect(toolbar_.export_pdf, &QAction::triggered, this, &NameDetailWindow::ExportCurrent);
}

void NameDetailWindow::ShowReport(const NameReport& report, const QString& shown_name) {
    report_ = report;
    // A stored name holds its line break; a caption is one line.
    shown_name_ = shown_name;
    shown_name_.remove(QStringLiteral("\r\n"));
    setWindowTitle(shown_name_ + DesignedCaption());

    const size_t characters = std::min<size_t>(report.characters.size(), 4);
    for (size_t tab = 1; tab <= 4; ++tab) {
        const bool available = tab <= characters;
        // A shorter name than the last one leaves no tab of the last one's
        // characters behind: their page files still hold the old pages.
        tabs_->setTabVisible(static_cast<int>(tab), available);
        if (available)
            tabs_->setTabText(static_cast<int>(tab), FromGbk(report.characters[tab - 1]));
    }
    tabs_->setTabText(kSurnameTab, QStringLiteral("姓氏起源"));
    tabs_->setTabVisible(kSurnameTab, true);
    for (size_t tab = 1; tab < views_.size(); ++tab)
        views_[tab]->ShowNothing();
    views_[0]->ShowPage(report.pages[0]);
    tabs_->setCurrentIndex(0);
}

ReportView* NameDetailWindow::CurrentView() const {
    return views_[static_cast<size_t>(std::max(0, tabs_->currentIndex()))];
}

// A tab's page is read when the tab is chosen, so it shows the file as it
// is at that moment; the name page was read when the name was shown.
void NameDetailWindow::TabChosen(int tab) {
    if (tab <= 0 || tab >= static_cast<int>(views_.size())) return;
    views_[static_cast<size_t>(tab)]->ShowPage(report_.pages[static_cast<size_t>(tab)]);
}

void NameDetailWindow::ShowNamePage() {
    tabs_->setCurrentIndex(0);
    views_[0]->moveCursor(QTextCursor::Start);
    views_[0]->ensureCursorVisible();
}

void NameDetailWindow::ExportCurrent() {
    const int tab = tabs_->currentIndex();
    QString file = shown_name_;
    if (tab > 0) file += QLatin1Char('_') + tabs_->tabText(tab);
    CurrentView()->ExportPdf(file + QStringLiteral(".pdf"));
}

}  // namespace qinghe::ui
