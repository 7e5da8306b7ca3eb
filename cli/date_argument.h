// The --date of qinghe-cli bazi: "2013-01-01" as the texts the date boxes of
// the birth-chart page would hold ("2013", "1", "1").
#pragma once

#include <string>

#include "birthchart/birth_moment.h"

namespace qinghe::cli {

// Year, month and day of a date written YYYY-MM-DD (one to four digits for
// the year, one or two for month and day), `hour` as given; an ArgumentError
// for any other shape. Whether the date exists is the chart's to say.
BirthDateTexts DateArgument(const std::string& date, const std::string& hour);

}  // namespace qinghe::cli
