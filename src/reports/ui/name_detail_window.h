// The detail window of a name ("姓名详细解释"): six tabs, one report view
// each (网页浏览框1 … 网页浏览框6): the name page, one page per character of
// the full name, and the surname page "姓氏起源". A tab's page is read when
// the tab is chosen; tabs the name has no page for are hidden.
#pragma once

#include <QMainWindow>
#include <array>

#include "reports/name_report.h"
#include "reports/ui/report_window_frame.h"

class QTabWidget;

namespace qinghe::ui {

class ReportView;

class NameDetailWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit NameDetailWindow(QWidget* parent = nullptr);

    // Shows the report of a name whose pages the core has written: the name
    // page on tab 0 (chosen), tabs 1 … n titled by the name's characters,
    // tab 5 "姓氏起源"; the caption becomes the shown name followed by
    // "姓名详细解释". A window that showed another name shows this one.
    void ShowReport(const NameReport& report, const QString& shown_name);

    QTabWidget* tabs() const { return tabs_; }
    ReportView* view(int tab) const { return views_[static_cast<size_t>(tab)]; }
    ReportView* CurrentView() const;

  private:
    void TabChosen(int tab);
    void ShowNamePage();
    void ExportCurrent();

    QTabWidget* tabs_;
    std::array<ReportView*, 6> views_{};
    ReportToolbar toolbar_;
    NameReport report_;
    QString shown_name_;
};

}  // namespace qinghe::ui
