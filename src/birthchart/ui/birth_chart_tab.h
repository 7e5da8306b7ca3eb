// Page 6 "生辰八字": the date to chart (the naming date of page 0, or a date of
// its own), "查询", the report box and the two element labels. The chart is
// the core's ShowBirthChart; this page only offers its boxes.
#pragma once

#include <QWidget>
#include <functional>

#include "birthchart/birth_chart_page.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qinghe {
class Messenger;
}

namespace qinghe::ui {

class BirthChartTab : public QWidget, public BirthChartPage {
    Q_OBJECT
  public:
    // `naming_date` reads the naming date of page 0 when the chart runs.
    BirthChartTab(std::function<BirthDateTexts()> naming_date, Messenger& messenger,
                  QWidget* parent = nullptr);

    // A visit from the toolbar: shows the naming date and refills the page's
    // own date boxes (years 1970–2030 with 2013, the first item elsewhere).
    void PrepareVisit();
    // "查询": charts the chosen date into the report box.
    void Query();

    QPushButton* query_button() const { return query_; }
    QPlainTextEdit* report() const { return report_; }

    // BirthChartPage
    BirthDateTexts SelectedDate() const override;
    std::string ReportText() const override;
    void SetReportText(const std::string& text) override;
    void SetElementLabel(const std::string& text) override;
    void SetMissingLabel(const std::string& text) override;

  private:
    std::function<BirthDateTexts()> naming_date_;
    Messenger& messenger_;
    QRadioButton* naming_;
    QRadioButton* custom_;
    QLabel* naming_label_;
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* day_;
    QComboBox* hour_;
    QPushButton* query_;
    QPlainTextEdit* report_;
    QLabel* elements_;
    QLabel* missing_;
};

}  // namespace qinghe::ui
