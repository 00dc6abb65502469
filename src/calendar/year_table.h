#pragma once
// The Hebrew year table: one year of the fixed calendar as the time and date window's
// moladim list and month details (with the moladim list file) or as the search window's
// month list.
#include <string>
#include <vector>

#include "calendar/molad_list_file.h"
#include "calendar/text_list.h"

namespace bq {

// The year table's weekday names: 1 "Sunday" .. 6 "Friday", 7 "Shabbos"; 0 is read as 7 and
// numbers above 7 are reduced by 7.
std::string YearTableWeekdayName(int weekday);

// Every text of one Hebrew year, with the zone label and synodic period in force.
struct YearTableTexts {
  std::vector<std::string> moladimLines;   // one per month, for lstMoladim
  std::vector<std::string> yearInfoLines;  // the year report, for lstYearInfo
  std::vector<std::string> monthItems;     // "Tishrey,Sep-15-2023,05:49:00", the month lists
  std::vector<MoladListRecord> records;    // the moladim list file
};

// The texts of Hebrew year `year` (1 or later).
YearTableTexts BuildYearTable(int year);

// The lists that Moladim fills; each mode needs only its own.
struct YearTableLists {
  TextList* moladim = nullptr;     // lstMoladim of the time and date window (mode 0)
  TextList* yearInfo = nullptr;    // lstYearInfo of the time and date window (mode 0)
  TextList* monthStart = nullptr;  // cmbMonthStart of the search window (mode 1)
  TextList* monthEnd = nullptr;    // cmbMonthEnd of the search window (mode 2)
};

// Presents Hebrew year `year` (5362..6000). Mode 0 clears and fills the moladim list and the
// year report and rewrites the moladim list file; mode 1 or 2 clears the start or end month
// list, enables it, adds one item per month and selects the first. A year outside 5362..6000
// gets a message and changes nothing; any error is reported with procedure "Moladim" and
// leaves what was added before it.
void Moladim(int year, int mode, const YearTableLists& lists);

}  // namespace bq
