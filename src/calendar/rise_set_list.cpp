#include "calendar/rise_set_list.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/event_time_texts.h"
#include "calendar/shift_date_time.h"
#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_state.h"

namespace bq {
namespace {

// The time of an event, or nothing when it was not found.
std::optional<double> Present(double value) {
  if (value == kNoEvent) return std::nullopt;
  return value;
}

// `date` moved by whole days.
std::string DaysLater(const std::string& date, double days) {
  if (days == 0) return date;
  std::string moved = date, time = "00:00:00";
  std::int16_t dayOfYear = 0;
  double hours = 0;
  ShiftDateTime(24 * days, moved, time, dayOfYear, hours);
  return moved;
}

// "date, hh:mm:ss" of `hours` after the start of `date` (hours 0..24 plus whole days); the
// seconds rounded half to even, and a time that so reaches 24:00:00 shown as 00:00:00 of
// the next day.
std::string DateAndTime(const std::string& date, double hours) {
  const double reduced = Normalize24(hours);
  double days = std::nearbyint((hours - reduced) / 24);
  ClockTime time = SplitHours(reduced, HalfSecond::ToEven);
  if (time.hours >= 24) {
    time.hours -= 24;
    ++days;
  }
  return DaysLater(date, days) + ", " + TimeText(time);
}

// The lines of one place (0 first, 1 second) from its events and path date.
class Lines {
 public:
  Lines(std::vector<std::string>& lines, int place)
      : lines_(lines),
        events_(programState().dailyEvents[place]),
        date_(programState().dailyPaths[place].pathDate),
        ordinal_(place == 0 ? "1st" : "2nd") {}

  // Sunrise, sunset and noon.
  void sun() {
    add("Sunrise of ", " place at: ", "sunrise", Present(events_.sunrise));
    add("Sunset at ", " place at: ", "sunset", Present(events_.sunset));
    std::optional<double> noon = Present(events_.sunTransit);
    if (events_.sunrise != kNoEvent && events_.sunset != kNoEvent &&
        events_.sunrise < events_.sunset)
      noon = events_.sunrise + (events_.sunset - events_.sunrise) / 2;
    add("Noon (transit) of ", " place at: ", "noon", noon);
  }

  // Moonrise, moonset and lunar transit.
  void moon() {
    add("Moonrise at ", " place at: ", "moonrise", Present(events_.moonrise));
    add("Moonset at ", " place at: ", "moonset", Present(events_.moonset));
    std::optional<double> transit = Present(events_.moonTransit);
    if (!transit && events_.moonrise != kNoEvent && events_.moonset != kNoEvent) {
      const double rise = events_.moonrise;
      const double set = events_.moonset + (rise >= events_.moonset ? 24 : 0);
      transit = rise + (set - rise) / 2;
    }
    add("Lunar transit of ", " place at: ", "lunar transit", transit);
  }

 private:
  // The event's line, or the line that says it was not found.
  void add(const char* label, const char* labelEnd, const char* event,
           std::optional<double> hours) {
    if (hours)
      lines_.push_back(label + ordinal_ + labelEnd + DateAndTime(date_, *hours));
    else
      lines_.push_back(std::string("No ") + event + " was detected for the " + ordinal_ + " place");
  }

  std::vector<std::string>& lines_;
  const DailyEvents& events_;
  const std::string& date_;
  std::string ordinal_;
};

}  // namespace

void RiseSetTimes(TextList& list, bool splitScreen) {
  std::vector<std::string> lines;
  try {
    Lines first(lines, 0), second(lines, 1);
    first.sun();
    if (splitScreen) second.sun();
    lines.emplace_back();
    first.moon();
    if (splitScreen) second.moon();
  } catch (const ProgramError& e) {
    ReportError(e, "RiseSetTimes", Owner::Module, "Module1");
  }
  // At once rather than line by line: the list is rebuilt at every tick of a time lapse.
  list.replaceLines(lines);
}

bool ReadRiseSetLine(const std::string& line, float place1Zone, float place2Zone,
                     std::string& date, std::string& time) {
  const std::size_t colon = line.find(':');
  const std::size_t comma = line.find(',');
  if (colon == std::string::npos || comma == std::string::npos || comma < colon) return false;
  std::string readDate = TrimmedText(line.substr(colon + 1, comma - colon - 1));
  std::string readTime = TrimmedText(line.substr(comma + 1));
  if (line.find("2nd place") != std::string::npos) {
    std::int16_t dayOfYear = 0;
    double hours = 0;
    ShiftDateTime(static_cast<double>(place1Zone) - place2Zone, readDate, readTime, dayOfYear,
                  hours);
  }
  date = readDate;
  time = readTime;
  return true;
}

}  // namespace bq
