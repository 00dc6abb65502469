/*
 * Builds the texts of one Hebrew year from ComputeHebrewMonths and fills the time and date
 * window's lists with them. BuildYearTable walks the months once, making for each month a molad
 * line, a moladim-file record, a drop-down item "name,date,time" and a block of year-info lines
 * with Rosh Chodesh and the blessing limits. It then appends the year's last day and each month's
 * civil date range. Moladim checks the year and the lists the mode needs, clears those lists,
 * builds the texts, and fills either both lists plus the file (mode 0) or one drop-down (modes 1
 * and 2).
 */
#include "calendar/year_table.h"

#include <array>

#include "calendar/hebrew_year.h"
#include "calendar/shift_date_time.h"
#include "calendar/zone_label.h"
#include "common/date_texts.h"
#include "common/errors.h"

namespace bq {
namespace {

const std::string kHeaderTail = " " + std::string(86, '-');

std::string KindName(int kind) {
  static constexpr std::array<const char*, 3> kNames = {"choser", "kesidrah", "shalem"};
  // Kind 1 gives choser, 2 kesidrah and 3 shalem; at() raises std::out_of_range for any other
  // value.
  return kNames.at(kind - 1);
}

// A limit of the blessing: the molad moved by `hours`, as "Shabbos, Sep-30-2023, 00:11:01"
// and the zone label. The window reads the date and time back by their place before "UT".
std::string BlessingLimit(const std::string& moladDate, const std::string& moladTime,
                          double hours, const std::string& zone) {
  std::string date = moladDate, time = moladTime;
  std::int16_t dayOfYear = 0;
  double hourOfDay = 0;
  // ShiftDateTime rewrites the date as mm/dd/yyyy, which is read back for the weekday and the
  // padded civil form. A 72-hour shift of Sep-15-2023 05:49:00 gives Sep-18-2023 05:49:00.
  ShiftDateTime(hours, date, time, dayOfYear, hourOfDay);
  const CivilDate shifted = ReadDateText(date);
  return YearTableWeekdayName(WeekdayOf(shifted)) + ", " + PaddedCivilDateText(shifted) + ", " +
         time + zone;
}

// The limits for the blessing of the new month: from 72 (Ashkenazim) or 168 (Sefardim) hours
// after the molad, except after Yom Kippur in Tishrey and after Tisha b'Av in Av; until half
// the calendar month (Ashkenazim) or 15 days (Sefardim) after it.
void AddBlessingBlock(std::vector<std::string>& lines, const std::string& month,
                      const std::string& moladDate, const std::string& moladTime,
                      const std::string& zone) {
  lines.push_back("");
  lines.push_back("Kiddush Hachodesh (Blessing of the New Month)");
  // Tishrey and Av replace the computed opening limit with a fixed text, but the closing limits
  // are still computed for them.
  if (month == "Tishrey") {
    lines.push_back("(1) can say in nightime after Yom Kippur");
  } else if (month == "Av") {
    lines.push_back("(1) can say in nightime after Tisha b'Av");
  } else {
    lines.push_back("(1) can say in nightime after the date, time:");
    lines.push_back("   (Ashkenazim) " + BlessingLimit(moladDate, moladTime, 72, zone));
    lines.push_back("   (Sefardim) " + BlessingLimit(moladDate, moladTime, 168, zone));
  }
  lines.push_back("(2) must say in nightime before the date, time:");
  lines.push_back("   (Ashkenazim) " +
                  BlessingLimit(moladDate, moladTime, 12 * kCalendarMonthDays, zone));
  lines.push_back("   (Sefardim) " + BlessingLimit(moladDate, moladTime, 360, zone));
  lines.push_back("");
}

// The list a mode fills, or nullptr when the caller gave none.
TextList* ComboOfMode(int mode, const YearTableLists& lists) {
  // Any mode other than 1 or 2 gives nullptr, which Moladim treats as no list given unless the
  // mode is 0.
  return mode == 1 ? lists.monthStart : mode == 2 ? lists.monthEnd : nullptr;
}

}  // namespace

std::string YearTableWeekdayName(int weekday) {
  // This maps 0 to 7 and lowers values above 7 by one week, so 8 becomes 1. Only one subtraction
  // is made, so inputs are expected in 0..14.
  if (weekday == 0) weekday = 7;
  if (weekday > 7) weekday -= 7;
  return weekday == 7 ? "Shabbos" : WeekdayName(static_cast<std::int16_t>(weekday));
}

YearTableTexts BuildYearTable(int year) {
  const std::string zone = ZoneLabel();
  const std::string yearText = std::to_string(year);
  const HebrewMonthTable table = ComputeHebrewMonths(year);
  const HebrewYearFacts& facts = table.facts;
  // Both lambdas take day offsets from the first day of Rosh Hashanah, so 0 is that day.
  auto dateOf = [&table](int day) { return CivilDateText(table.civilDate(day)); };
  auto weekdayOf = [&table](int day) { return YearTableWeekdayName(table.weekday(day)); };

  YearTableTexts texts;
  std::vector<std::string>& info = texts.yearInfoLines;
  for (std::size_t k = 0; k < table.months.size(); ++k) {
    const HebrewMonth& month = table.months[k];
    const std::string moladWeekday = YearTableWeekdayName(month.molad.weekday);
    const std::string moladDate = dateOf(month.moladDay);
    // A blank line separates month blocks, with none before the first block.
    if (k > 0) info.push_back("");
    info.push_back("Molad of " + month.name + kHeaderTail);
    info.push_back("molad of " + month.name + " is on " + moladWeekday + " at " +
                   month.molad.partsText);
    if (k == 0) {
      info.push_back("First day of Rosh Hashanoh is on " + weekdayOf(0) + " " + dateOf(0));
      if (facts.leap == 1) info.push_back("The Hebrew year, " + yearText + ", is a leapyear");
    } else {
      std::string roshChodesh = "Rosh Chodesh is on ";
      // After a 30-day month Rosh Chodesh is two days: that month's 30th, the day before, and the
      // new month's first day.
      if (table.months[k - 1].length == 30) roshChodesh += weekdayOf(month.firstDay - 1) + " and ";
      info.push_back(roshChodesh + weekdayOf(month.firstDay));
      info.push_back("First day of new month has the civil date: " + dateOf(month.firstDay));
    }
    texts.moladimLines.push_back("Molad of " + month.name + " " + yearText + ": " +
                                 moladWeekday + " " + moladDate + "  " +
                                 month.molad.clockText + zone);
    texts.records.push_back(MoladListRecord{moladDate, month.molad.clockText});
    texts.monthItems.push_back(month.name + "," + moladDate + "," + month.molad.clockText);
    // The year's kind and length are printed once, inside the first month's block after its molad
    // line.
    if (k == 0)
      info.push_back("The Hebrew year, " + yearText + ", is " + KindName(facts.kind) + ", " +
                     std::to_string(facts.length) + " days long");
    // table.nisan counts months from 1, hence k + 1.
    if (static_cast<int>(k) + 1 == table.nisan)
      info.push_back("First day of Pesach is on " + weekdayOf(table.pesachDay));
    AddBlessingBlock(info, month.name, moladDate, month.molad.clockText, zone);
  }

  info.push_back("");
  info.push_back("The last day of " + yearText + " has the civil date: " + dateOf(table.lastDay));
  info.push_back("");
  info.push_back("Summary of the dates of the Hebrew year: " + yearText + " follow:");
  for (std::size_t k = 0; k < table.months.size(); ++k) {
    // A month ends the day before the next month begins; the last month ends on the year's last
    // day.
    const int last =
        k + 1 < table.months.size() ? table.months[k + 1].firstDay - 1 : table.lastDay;
    info.push_back("Civil dates of " + table.months[k].name + " are from " +
                   dateOf(table.months[k].firstDay) + " to " + dateOf(last));
  }
  return texts;
}

void Moladim(int year, int mode, const YearTableLists& lists) {
  if (year < kFirstHebrewYear || year > kLastHebrewYear) {
    messageBoxes().inform("The Hebrew year must lie between " +
                              std::to_string(kFirstHebrewYear) + " and " +
                              std::to_string(kLastHebrewYear) + ".",
                          kProgramName);
    return;
  }
  TextList* combo = ComboOfMode(mode, lists);
  // Mode 0 needs both list pointers; modes 1 and 2 need their drop-down. Mode 3 finds none and is
  // reported as an invalid call.
  const bool listsGiven = mode == 0 ? lists.moladim && lists.yearInfo : combo != nullptr;
  if (!listsGiven) {
    ReportError(kErrInvalidCall, ErrorDescription(kErrInvalidCall), "Moladim", Owner::Module,
                "Module1");
    return;
  }
  try {
    // The lists are cleared before building, so a failure while building leaves them empty.
    if (mode == 0) {
      lists.moladim->clear();
      lists.yearInfo->clear();
    } else {
      combo->clear();
    }
    const YearTableTexts texts = BuildYearTable(year);
    if (mode == 0) {
      for (const std::string& line : texts.moladimLines) lists.moladim->addLine(line);
      for (const std::string& line : texts.yearInfoLines) lists.yearInfo->addLine(line);
      // The file is written after both lists are filled, so a write failure is reported with the
      // lists already showing the year.
      WriteMoladListFile(texts.records);
    } else {
      combo->setEnabled(true);
      for (const std::string& item : texts.monthItems) combo->addLine(item);
      // Selecting the first item runs the list's click handler, as a user's choice would.
      combo->selectFirst();
    }
  } catch (const ProgramError& error) {
    ReportError(error, "Moladim", Owner::Module, "Module1");
  }
}

}  // namespace bq
