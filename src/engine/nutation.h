#pragma once
// Nutation in longitude and obliquity, the short form of Meeus, "Astronomical Algorithms",
// chapter 22 (accurate to about 0.5" in longitude and 0.1" in obliquity).

namespace bq {

struct Nutation {
  double deltaPsi = 0;      // in longitude, radians
  double deltaEpsilon = 0;  // in obliquity, radians
};

// Nutation at Julian day jd.
Nutation nutation(double jd);

}  // namespace bq
