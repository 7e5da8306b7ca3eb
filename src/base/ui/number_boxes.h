// The drop-down boxes of numbers (years 1970–2030, months, days, hours,
// minutes) that several pages fill the same way.
#pragma once

class QComboBox;

namespace qinghe::ui {

// Clears `box` and fills it with first … last as decimal texts; selects
// `selected` (the first item when it is outside the range).
void FillNumberBox(QComboBox* box, int first, int last, int selected);
// Years 1970 to 2030, "2013" selected.
void FillYearBox(QComboBox* box);

}  // namespace qinghe::ui
