/*
 * Formats one place's sun-bar and moon-bar texts from its SunMoon result. The sun's four position
 * panels always come from the result. The moon panels and panels 5 to 7 of the sun bar come either
 * from the result (MoonTexts) or from the followed body's row (BodyTexts), as the view chooses.
 * Angles are written by SexagesimalText and plain numbers by DecimalText patterns, and the
 * weekday, date, time and sidereal time fill the rest of the moon bar. Failures are thrown as
 * ProgramError for the caller to report.
 */
#include "sky/status_texts.h"

#include <cmath>
#include <cstdint>

#include "calendar/shift_date_time.h"
#include "common/astro_constants.h"
#include "common/civil_days.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

// The display patterns: "##0.0#", "##0.0###" and "#0.#0".
std::string Degrees(double x) { return DecimalText(x, 1, 2); }
std::string Fraction(double x) { return DecimalText(x, 1, 4); }
std::string Magnitude(double x) { return DecimalText(x, 2, 2); }

// Sidereal time folded once into 0..24 hours; exactly 24 stays 24.
double FoldedSiderealTime(double hours) {
  // The fold happens only once: 25.5 gives 1.5 and -3 gives 21, but 49 gives 25, and 0 and 24 pass
  // through unchanged.
  if (hours > 24) return hours - 24;
  if (hours < 0) return hours + 24;
  return hours;
}

// Moon bar panels 1..4 and sun bar panels 5..7 for the moon.
void MoonTexts(const SunMoonResult& r, StatusBarTexts& t) {
  // Right ascension arrives in degrees and is divided by 15 into hours, so 180 shows as
  // "12:00:00".
  t.moonBar[2] = "R.A. moon = " + SexagesimalText(r.moonRightAscension / 15) + " hms.";
  t.moonBar[3] = "Decl. moon = " + SexagesimalText(r.moonDeclination) + " dms.";
  t.moonBar[1] = "Alt moon = " + Degrees(r.moonAltitude) + " deg.";
  t.moonBar[0] = "Azi. moon = " + Degrees(r.moonAzimuth) + " deg.";
  t.sunBar[4] = "Lunar phase = " + Fraction(r.illuminatedFraction);
  t.sunBar[5] = "Lunar mag. = " + Magnitude(r.moonMagnitude);
  t.sunBar[6] = "local topoc. elong. = " + Degrees(r.elongation);
}

// The same panels for followed body k; a planet whose row is not valid leaves them empty.
void BodyTexts(int k, const BodyTable& b, StatusBarTexts& t) {
  // The index is checked before any table row is read, and a bad index raises the subscript error.
  if (k < 0 || k >= kBodyRows) throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  const bool planet = k < kPlanetRows;
  // Returning before any panel is written leaves the moon bar's panels 1 to 4 and the sun bar's
  // panels 5 to 7 as empty strings.
  if (planet && b.planetRowValid[k] == 0) return;
  const std::string n = TrimmedText(b.bodyNames[k]);
  // Unlike the SunMoon result's values, the table's right ascension and declination are divided by
  // kDeg before formatting.
  t.moonBar[2] = "R.A. " + n + " = " + SexagesimalText(b.bodyRightAscensions[k] / kDeg / 15) +
                 " hms.";
  t.moonBar[3] = "Decl. " + n + " = " + SexagesimalText(b.bodyDeclinations[k] / kDeg) + " dms.";
  t.moonBar[1] = "Alt " + n + " = " + Degrees(b.bodyAltitudes[k]) + " deg.";
  t.moonBar[0] = "Azi. " + n + " = " + Degrees(b.bodyAzimuths[k]) + " deg.";
  if (!planet) return;  // a zodiac sign: panels 5 to 7 empty
  t.sunBar[4] = n + " phase = " + Fraction(b.planetPhases[k]);
  t.sunBar[5] = n + " mag. = " + Magnitude(b.planetMagnitudes[k]);
  // The distance reuses the degree pattern, so it shows one or two decimals.
  t.sunBar[6] = "dist. to planet (AU) = " + Degrees(b.planetDistances[k]);
}

}  // namespace

std::string SexagesimalText(double x) {
  const double a = std::fabs(x);
  // The test is false for NaN and infinities as well, so only finite values below 1e15 reach the
  // integer casts.
  if (!(a < 1e15)) throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  const double d = std::trunc(a);
  const double m = std::trunc((a - d) * 60);
  // Seconds are taken from what remains after whole minutes, and truncation rather than rounding
  // can drop a second to floating error.
  const double s = std::trunc((a - d - m / 60) * 3600);
  // The sign is written separately from the magnitude, so -0.5 keeps its "-" even though its whole
  // part is 0.
  return (x < 0 ? "-" : "") + TwoDigitText(static_cast<long long>(d)) + ":" +
         TwoDigitText(static_cast<long long>(m)) + ":" + TwoDigitText(static_cast<long long>(s));
}

StatusBarTexts PlaceStatusTexts(const SunMoonResult& r, const PlaceView& view,
                                const BodyTable& bodies, std::string date, std::string time,
                                bool dstShift) {
  StatusBarTexts t;
  t.sunBar[2] = "R.A. sun = " + SexagesimalText(r.sunRightAscension / 15) + " hms.";
  t.sunBar[3] = "Decl. sun = " + SexagesimalText(r.sunDeclination) + " dms.";
  t.sunBar[1] = "Alt. sun = " + Degrees(r.sunAltitude) + " deg.";
  t.sunBar[0] = "Azi. sun = " + Degrees(r.sunAzimuth) + " deg.";
  // A view with followsBody 0 shows the moon, and any other value shows the row bodyIndex names.
  if (view.followsBody == 0)
    MoonTexts(r, t);
  else
    BodyTexts(view.bodyIndex, bodies, t);

  // Folding first keeps a negative sidereal time from showing a leading "-".
  t.moonBar[6] = "ST: " + SexagesimalText(FoldedSiderealTime(r.siderealTime));
  if (dstShift) {
    std::int16_t dayOfYear = 0;
    double hours = 0;
    // As the header's contract describes, the shifted date and time come back through `date` and
    // `time` themselves, which is why they are taken by value; the day-of-year and hour outputs
    // are discarded.
    ShiftDateTime(1, date, time, dayOfYear, hours);
  }
  // The weekday is read from the possibly shifted date, so a shift across midnight changes the
  // weekday too.
  const std::int16_t weekday = static_cast<std::int16_t>(WeekdayOf(ReadDateText(date)));
  t.moonBar[4] = WeekdayName(weekday) + "   " + date;
  t.moonBar[5] = "time: " + time;
  return t;
}

}  // namespace bq
