#pragma once
// The computer's clock reading as a place's clock.
#include <QDateTime>
#include <string>

namespace bq {

struct InstantTexts {
  std::string date;  // "mm/dd/yyyy"
  std::string time;  // "HH:mm:ss"
};

// Hours that the computer's clock runs ahead of its standard time: its zone's daylight shift
// (half an hour in some zones) while daylightSaving is -1, else 0.
double ComputerDaylightHours();

// The computer's clock reading `now` (its date and time of day as they stand; the zone it
// carries plays no part) in the first place's local standard time: ComputerDaylightHours
// back, then (place1.timeZone - pcTimeZone) hours, fractions of an hour included, with the
// calendar carry (ShiftDateTime).
InstantTexts ComputerClockInFirstPlace(const QDateTime& now);

}  // namespace bq
