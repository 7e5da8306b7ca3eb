#include "reports/ui/page_window.h"

#include <QAction>

#include "reports/ui/report_view.h"

namespace qinghe::ui {

PageWindow::PageWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("PageWindow"));
    setWindowTitle(QStringLiteral("姓名详细解释"));
    setAttribute(Qt::WA_DeleteOnClose);
    view_ = new ReportView(QStringLiteral("网页浏览框1"), this);
    toolbar_ = BuildReportFrame(this, view_);
    connect(toolbar_.home, &QAction::triggered, this, [this] {
        view_->moveCursor(QTextCursor::Start);
        view_->ensureCursorVisible();
    });
    connect(toolbar_.print, &QAction::triggered, view_, &ReportView::Print);
    connect(toolbar_.export_pdf, &QAction::triggered, this, [this] {
        QString file = windowTitle().trimmed();
        file.replace(QLatin1Char(' '), QString());
        view_->ExportPdf(file + QStringLiteral(".pdf"));
    });
}

void PageWindow::ShowPage(const std::filesystem::path& page, const QString& caption) {
    view_->ShowPage(page);
    setWindowTitle(caption);
}

}  // namespace qinghe::ui
