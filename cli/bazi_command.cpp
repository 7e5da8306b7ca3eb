// qinghe-cli bazi --date YYYY-MM-DD [--hour H]: the birth chart of a date and
// hour, as the birth-chart page shows it, or its values as JSON.
#include <iostream>

#include "birthchart/show_birth_chart.h"
#include "birthchart/zodiac_advice.h"
#include "command.h"
#include "date_argument.h"
#include "text/gbk.h"

namespace qinghe::cli {
namespace {

// The page over plain strings, its date taken from the command line.
class CommandLinePage : public BirthChartPage {
  public:
    explicit CommandLinePage(BirthDateTexts date) : date_(std::move(date)) {}

    BirthDateTexts SelectedDate() const override { return date_; }
    std::string ReportText() const override { return report_; }
    void SetReportText(const std::string& text) override { report_ = text; }
    void SetElementLabel(const std::string&) override {}
    void SetMissingLabel(const std::string&) override {}

  private:
    BirthDateTexts date_;
    std::string report_;
};

Json ChartJson(const BirthChart& chart) {
    Json nayin = Json::array();
    for (const std::string& name : chart.nayin)
        nayin.push_back(GbkToUtf8(name));
    return Json{
        {"year", GbkToUtf8(chart.pillars.year)},
        {"month", GbkToUtf8(chart.pillars.month)},
        {"day", GbkToUtf8(chart.pillars.day)},
        {"hour", GbkToUtf8(chart.pillars.hour)},
        {"lunar_month", chart.lunar.month},
        {"lunar_leap", chart.lunar.leap},
        {"lunar_day", chart.lunar.day},
        {"nayin", nayin},
        {"missing", GbkToUtf8(chart.missing)},
        {"animal", GbkToUtf8(ZodiacAnimal(chart.pillars.year))},
    };
}

int RunBazi(Invocation& invocation) {
    auto& args = invocation.args;
    const std::optional<std::string> date = args.Take("--date");
    // Without --hour the chart is for midnight, the first hour the box offers.
    const std::string hour = args.Take("--hour").value_or("0");
    args.ExpectNothingLeft();
    if (!date) throw ArgumentError("--date is missing; it takes a date as YYYY-MM-DD");
    const auto hour_number = WholeNumber("--hour", hour, 0, 23);

    CommandLinePage page(DateArgument(*date, std::to_string(hour_number)));
    StderrMessenger messenger;
    // A date the calendar refuses (2013-02-30, 1800-01-01) is answered by
    // the chart's own message, a bad argument like any other.
    const std::optional<BirthChart> chart = ShowBirthChart(page, messenger);
    if (!chart) return 2;
    if (invocation.json)
        PrintJson(ChartJson(*chart));
    else
        std::cout << GbkToUtf8(page.ReportText()) << std::flush;
    return 0;
}

const CommandRegistration kBazi{"bazi", "bazi --date YYYY-MM-DD [--hour 0-23] [--json]", &RunBazi};

}  // namespace
}  // namespace qinghe::cli
