#pragma once
// The moon's geocentric ecliptic place from the lunar series of Meeus, "Astronomical
// Algorithms", chapter 47, with the mean arguments of the book's first edition.

namespace bq {

struct MoonSeriesPosition {
  double longitude = 0;  // radians, mean equinox of date, not reduced
  double latitude = 0;   // radians
  double distance = 0;   // km
  double parallax = 0;   // equatorial horizontal parallax, radians
};

// Method 4: the main terms only, the first 22 terms of Table 47.A and 11 of Table 47.B,
// without the additive terms. jd is the Julian day.
MoonSeriesPosition MoonPositionShortSeries(double jd);

// Method 5: every term of the series tables in programState().tables.moonSeries with the
// additive terms, prepared once for each version of the tables. Throws ProgramError 9
// (subscript out of range) when the term count exceeds the tables' rows, or a multiplier is
// not a whole number within -4..4 (within -2..2 for the sun's mean anomaly), as every
// multiplier of the book's tables is.
MoonSeriesPosition MoonPositionFullSeries(double jd);

}  // namespace bq
