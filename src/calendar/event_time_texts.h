#pragma once
// Clock time texts "hh:mm:ss" of the sunrise, sunset, transit and twilight times.
#include <cstdint>
#include <string>

#include "common/date_texts.h"

namespace bq {

enum class HalfSecond { Up, ToEven };

// Decimal hours 0 or more as they are split into a clock time: whole hours and minutes
// truncated, the seconds rounded (halves as asked); seconds that reach 60 carry into the
// minutes and minutes that reach 60 into the hours, which can then be 24 or more.
ClockTime SplitHours(double hours, HalfSecond half);

// "hh:mm:ss" of SplitHours with halves rounded up.
std::string HmsText(double hours);

// Reduces `hours` to 0..24 with Normalize24 (written back) and returns HmsText of it.
std::string FormatHms(double& hours);

// Rounds the seconds of an "hh:mm:ss" text in place to a multiple of `step` seconds: up for
// direction 1 (a carry into the minutes and hours), down for -1, not at all otherwise; an
// hours field of 24 then becomes "00". Returns whether it did so, that is whether the time
// passed into the next day. `step` should divide 60; a step below 1 raises ProgramError 11
// (0) or 5, an unreadable text ProgramError 13.
bool RoundTimeText(std::string& text, std::int16_t step, std::int16_t direction);

}  // namespace bq
