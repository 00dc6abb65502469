#pragma once
// The computer's clock reading as the program's displayed instant.
#include <QDateTime>
#include <string>

namespace bq {

struct InstantTexts {
  std::string date;  // "mm/dd/yyyy"
  std::string time;  // "HH:mm:ss"
};

// The computer's clock reading `now` (its date and time of day as they stand; the zone it
// carries plays no part) in the first place's local standard time: one hour back while
// daylightSaving is -1, then (place1.timeZone - pcTimeZone) hours, fractions of an hour
// included, with the calendar carry (ShiftDateTime).
InstantTexts ComputerClockInFirstPlace(const QDateTime& now);

}  // namespace bq
