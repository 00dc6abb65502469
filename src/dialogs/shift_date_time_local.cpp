/*
 * Parses a month/day/year date and an hour:minute:second time, adds a signed number of hours with
 * chrono day arithmetic, and writes both texts back zero-padded, throwing before any write when
 * either text does not parse.
 */
#include "dialogs/shift_date_time_local.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/errors.h"

namespace bq {

void ShiftDateTimeLocal(double hours, std::string& date, std::string& time) {
  using namespace std::chrono;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int yearNumber = 0, dateEnd = 0, timeEnd = 0;
  // The %n positions must equal the text lengths, so trailing characters such as "12/31/2023x"
  // fail the read.
  const bool read =
      std::sscanf(date.c_str(), "%2u/%2u/%d%n", &month, &day, &yearNumber, &dateEnd) == 3 &&
      std::sscanf(time.c_str(), "%2u:%2u:%2u%n", &hour, &minute, &second, &timeEnd) == 3 &&
      static_cast<std::size_t>(dateEnd) == date.size() &&
      static_cast<std::size_t>(timeEnd) == time.size();
  const year_month_day civil{year{yearNumber}, std::chrono::month{month}, std::chrono::day{day}};
  // This check comes before either text is assigned, so a throw leaves date and time as they were
  // passed.
  if (!read || !civil.ok() || hour > 23 || minute > 59 || second > 59)
    throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  const auto moved = sys_days{civil} + std::chrono::hours{hour} + minutes{minute} +
                     seconds{second} + seconds{static_cast<long long>(std::nearbyint(hours * 3600))};
  // floor rounds down even for instants before 1970, whose counts are negative. For example,
  // "12/31/2023" "23:30:00" moved by 1.5 gives 01/01/2024 01:00:00.
  const auto movedDay = floor<days>(moved);
  const year_month_day d{movedDay};
  const hh_mm_ss clock{moved - movedDay};
  char dateText[32], timeText[16];
  std::snprintf(dateText, sizeof dateText, "%02u/%02u/%d", unsigned{d.month()}, unsigned{d.day()},
                int{d.year()});
  std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  date = dateText;
  time = timeText;
}

}  // namespace bq
