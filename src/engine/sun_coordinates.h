#pragma once
// The sun's apparent place from the low-precision solar theory of Meeus, "Astronomical
// Algorithms", chapter 25, with this program's own constants for the node and the radius
// vector (see sun_coordinates.cpp).

namespace bq {

struct SunPlace {
  double meanLongitude = 0;      // radians, 0..2pi
  double apparentLongitude = 0;  // radians, not reduced
  double rightAscension = 0;     // apparent, radians, 0..2pi
  double declination = 0;        // apparent, radians
  double meanObliquity = 0;      // radians, without nutation
  double radiusVector = 0;       // AU
};

// Fills `sun` for Julian day jd (no distinction of universal and dynamical time). Returns
// whether every output is finite; when one is not (an absurd jd), reports error 6 through
// the error convention as "procedure SunCoo of Module Module1", the outputs keeping what was
// computed.
bool SunCoo(double jd, SunPlace& sun);

}  // namespace bq
