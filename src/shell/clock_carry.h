#pragma once
// One time step of the program clock on the displayed date and time, with the calendar carry.
#include <cstdint>
#include <string>

#include "common/civil_days.h"

namespace bq {

struct SteppedInstant {
  std::string date;           // "mm/dd/yyyy", the year in plain digits
  std::string time;           // "HH:mm:ss"
  std::int16_t year = 0;      // the civil year of `date`
  std::int16_t yearDays = 0;  // its length, 365 or 366
};

// `date` at clock hours `hours` (0 to 24) moved by `stepHours` hours, either sign: the day
// carry takes the whole days of the sum, below 0 included, the year carry walks over whole
// years by their Gregorian lengths, and the month and day come from the day of the year. The
// day counts are 32-bit, so steps of any number of years move the right way. The result must
// lie in the years 1 to 9999, which the date texts hold; outside them, or for a step that is
// not a finite number, ProgramError 6 (overflow) and nothing is moved.
SteppedInstant StepDisplayedInstant(const CivilDate& date, double hours, double stepHours);

// "HH:mm:ss" of clock hours `hours` (0 to below 24): the minutes are (fraction + 0.00001) ×
// 60 and the seconds the whole part of (minutes' fraction × 60 + 0.00001), each carried at
// 60. The small biases make a value a hair below a whole second read as that second, so
// that steps of one second never stick. `nextDay` is set when the text reached 24:00:00,
// which reads as 00:00:00 of the next day.
std::string ClockText(double hours, bool& nextDay);

}  // namespace bq
