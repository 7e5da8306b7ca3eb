// The view of one report page (网页浏览框1 …): a QTextBrowser that shows a
// page file the core wrote, prints it after the print dialog and exports it
// as a PDF file. It offers no context menu and follows no link.
#pragma once

#include <QTextBrowser>
#include <filesystem>

namespace qinghe::ui {

class ReportView : public QTextBrowser {
    Q_OBJECT
  public:
    // `name` is the view's object name, e.g. "网页浏览框1".
    explicit ReportView(const QString& name, QWidget* parent = nullptr);

    // Shows the page file as it stands now. The file is GBK (its header
    // says gb2312, which would lose the GBK-only name characters such as 镕
    // or 喆), so its bytes are decoded here and handed over as text. An
    // empty path or a file that cannot be read shows an empty page.
    void ShowPage(const std::filesystem::path& file);
    // Empties the view.
    void ShowNothing();
    const std::filesystem::path& page() const { return page_; }

    // Opens the print dialog (without a nested event loop); printing
    // follows when the user accepts it.
    void Print();
    // Asks for a file name (without a nested event loop) and writes the
    // page as a PDF file there; `suggested` is the file name offered.
    void ExportPdf(const QString& suggested);

  private:
    void WritePdf(const QString& file);

    std::filesystem::path page_;
};

}  // namespace qinghe::ui
