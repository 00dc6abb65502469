/*
 * Splits decimal hours into a clock time and writes it as "hh:mm:ss", and rounds such a text to a
 * step of seconds. FormatHms wraps the hours into a day before HmsText. RoundTimeText reads the
 * text back and returns whether rounding rolled it into the next day.
 */
#include "calendar/event_time_texts.h"

#include <cmath>

#include "common/angles.h"
#include "common/errors.h"

namespace bq {

ClockTime SplitHours(double hours, HalfSecond half) {
  ClockTime t;
  t.hours = static_cast<int>(hours);
  t.minutes = static_cast<int>((hours - t.hours) * 60);
  const double seconds = (hours - t.hours - t.minutes / 60.0) * 3600;
  // In the default rounding mode, nearbyint sends halves to even: 2.5 s gives 2 for ToEven and 3
  // for Up.
  t.seconds = static_cast<int>(half == HalfSecond::Up ? std::floor(seconds + 0.5)
                                                      : std::nearbyint(seconds));
  // Worked example: 1.99999 h gives 1 h, 59 min and 59.964 s, which rounds to 60 and carries to
  // 2:00:00.
  if (t.seconds == 60) {
    t.seconds = 0;
    ++t.minutes;
  }
  if (t.minutes >= 60) {
    t.minutes -= 60;
    ++t.hours;
  }
  return t;
}

std::string HmsText(double hours) { return TimeText(SplitHours(hours, HalfSecond::Up)); }

std::string FormatHms(double& hours) {
  hours = Normalize24(hours);
  return HmsText(hours);
}

bool RoundTimeText(std::string& text, std::int16_t step, std::int16_t direction) {
  if (step < 1) {
    const int number = step == 0 ? kErrDivisionByZero : kErrInvalidCall;
    throw ProgramError(number, ErrorDescription(number));
  }
  const ClockTime time = ReadTimeText(text);
  int seconds = time.seconds, carry = 0;
  if (seconds % step != 0) {
    if (direction == 1) {
      seconds = (seconds / step + 1) * step;
      if (seconds >= 60) {
        seconds = 0;
        carry = 1;
      }
    } else if (direction == -1) {
      seconds = seconds / step * step;
    }
  }
  int hours = time.hours, minutes = time.minutes + carry;
  if (minutes == 60) {
    minutes = 0;
    ++hours;
  }
  const bool nextDay = hours == 24;
  if (nextDay) hours = 0;
  text = TwoDigitText(hours) + ":" + TwoDigitText(minutes) + ":" + TwoDigitText(seconds);
  return nextDay;
}

}  // namespace bq
