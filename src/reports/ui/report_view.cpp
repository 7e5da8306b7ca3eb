#include "reports/ui/report_view.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <fstream>
#include <iterator>

#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"
#include "reports/typed_name_check.h"

namespace qinghe::ui {
namespace {

// The page file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ReportView::ReportView(const QString& name, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(name);
    setAccessibleName(QStringLiteral("详细解释"));
    setContextMenuPolicy(Qt::NoContextMenu);
    // The pages hold no links to follow; a stray one must not empty the view.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void ReportView::ShowPage(const std::filesystem::path& file) {
    page_ = file;
    if (file.empty()) {
        clear();
        return;
    }
    setHtml(FromGbk(ReadBytes(file)));
}

void ReportView::ShowNothing() {
    ShowPage({});
}

void ReportView::Print() {
    auto* dialog = new QPrintDialog(window());  // owns its printer
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("打印对话框"));
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
            [this](QPrinter* printer) { print(printer); });
    dialog->open();
}

void ReportView::ExportPdf(const QString& suggested) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    auto* dialog =
        new QFileDialog(window(), QStringLiteral("导出为PDF文件"), QDir(folder).filePath(suggested),
                        QStringLiteral("PDF 文件 (*.pdf)"));
    dialog->setObjectName(QStringLiteral("导出对话框"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    connect(dialog, &QFileDialog::fileSelected, this, &ReportView::WritePdf);
    dialog->open();
}

void ReportView::WritePdf(const QString& file) {
    // QPrinter says nothing when its file cannot be written: try the file
    // first (the dialog has confirmed replacing it), and look at it after.
    QFile probe(file);
    bool written = probe.open(QIODevice::WriteOnly);
    probe.close();
    if (written) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(documentTitle());
        document()->print(&printer);
        written = QFileInfo(file).size() > 0;
    }
    if (written) return;
    OpenMessageBox(window(), QStringLiteral("无法写入文件“%1”，报告没有导出。").arg(file),
                   FromGbk(PromptTitle()), MessageIcon::kWarning);
}

}  // namespace qinghe::ui
