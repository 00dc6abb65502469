#include "calendar/event_time_texts.h"

#include <cmath>

#include "calendar/date_texts.h"
#include "common/angles.h"
#include "common/errors.h"

namespace bq {

std::string HmsText(double hours) {
  long long h = static_cast<long long>(hours);
  long long m = static_cast<long long>((hours - h) * 60);
  long long s = static_cast<long long>(std::floor((hours - h - m / 60.0) * 3600 + 0.5));
  if (s == 60) {
    s = 0;
    ++m;
  }
  if (m == 60) {
    m = 0;
    ++h;
  }
  return TwoDigitText(h) + ":" + TwoDigitText(m) + ":" + TwoDigitText(s);
}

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
