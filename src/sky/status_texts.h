#pragma once
// The texts of a place's two status bars: the sun bar and the moon
// bar. Numbers use "." whatever the user's locale.
#include <array>
#include <string>

#include "common/body_table.h"
#include "common/program_state.h"
#include "engine/sun_moon_types.h"

namespace bq {

// x (hours or degrees) as sign, whole units, ":", minutes, ":", seconds, every field
// truncated in double arithmetic and written with at least two digits: 23.999333 gives
// "23:59:57", -0.5 "-00:30:00", 123.456 "123:27:21", 7.1 "07:05:59". A value that is not
// finite or not below 1e15 raises ProgramError 6.
std::string SexagesimalText(double x);

// Panels 1 to 7 of each bar at 0 to 6; panel 8 of the moon bar (the place's name) belongs to
// the heads-up display.
struct StatusBarTexts {
  std::array<std::string, 7> sunBar;
  std::array<std::string, 7> moonBar;
};

// The texts for one place: its SunMoon result at the instant, its view (a view that follows
// body k shows that body's row of `bodies` in place of the moon's values; a planet row not
// marked valid shows empty texts there), and the date ("mm/dd/yyyy") and time ("HH:mm:ss")
// of the instant in the place's standard time, shown one hour later when `dstShift` is set.
// A followed body outside 0..18 raises ProgramError 9; an unreadable date or time 13.
StatusBarTexts PlaceStatusTexts(const SunMoonResult& result, const PlaceView& view,
                                const BodyTable& bodies, std::string date, std::string time,
                                bool dstShift);

}  // namespace bq
