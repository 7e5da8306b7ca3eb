// The window of one report page (caption "姓名详细解释" until told
// otherwise): the dictionary shows a character's page in it.
#pragma once

#include <QMainWindow>
#include <filesystem>

#include "reports/ui/report_window_frame.h"

namespace qinghe::ui {

class ReportView;

class PageWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit PageWindow(QWidget* parent = nullptr);

    // Reads the page file now and sets the caption.
    void ShowPage(const std::filesystem::path& page, const QString& caption);

    ReportView* view() const { return view_; }

  private:
    ReportView* view_;
    ReportToolbar toolbar_;
};

}  // namespace qinghe::ui
