/*
 * Works out, without drawing, where the Sun, the Earth, the Moon and their orbits fall in the
 * orrery picture. PlaceOrreryBodies places the bodies, projects them with ProjectToView and
 * derives each body's Sun direction and lit angle, which LitSegments turns into strokes.
 * FillOrbitTables fills unit-scale orbit tables for a date, and ProjectOrbits scales and projects
 * them for the current view. The two pass tests then split each orbit into far and near halves.
 * View angles arrive in whole degrees and are turned into radians with kDeg.
 */
#include "orrery_map/orrery_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

constexpr double kHalfPi = kPi / 2;
// The orbit tables' elements count days from 2000 January 0.0.
constexpr double kElementsEpochShift = 1.5;
constexpr double kEarthStepDays = 3.65;           // 365 / 100
constexpr double kMoonStepDays = 0.2953059394;    // 29.53059394 / 100
constexpr double kMoonInclination = 0.08980417133211616;  // 5.1454 degrees, radians
constexpr double kAxisLength = 300;
constexpr double kAxesCentre = 450;

// The number in characters [first, first + 2) of `text`, 0 when there is none.
double TwoDigitField(const std::string& text, std::size_t first) {
  // Reads at most two characters; a field past the end of a short text, such as the seconds of
  // "14:30", counts as 0.
  return first < text.size() ? LeadingNumber(text.substr(first, 2)) : 0;
}

}  // namespace

// Example: (1, 0, 0) with rotation π/2 and tilt 0 gives x 0, up 1, depth 0, a quarter turn
// counter-clockwise.
ViewPoint ProjectToView(double x, double y, double z, double rotation, double tilt) {
  const double turnedX = x * std::cos(rotation) - y * std::sin(rotation);
  const double turnedY = x * std::sin(rotation) + y * std::cos(rotation);
  return {turnedX, turnedY * std::cos(tilt) + z * std::sin(tilt),
          z * std::cos(tilt) - turnedY * std::sin(tilt)};
}

// The arccos gives only the angle between straight up and the direction to the Sun, (−x, −up), and
// q picks the side. Example: a body at (1000, 0) has a0 = π/2, so q in 90..270 (Sun to its left)
// gives A = π and any other q gives A = 0.
double SunDirectionAngle(double x, double up, double qDegrees) {
  const double a0 = ArcCos(-up / std::sqrt(x * x + up * up));
  return (qDegrees >= 90 && qDegrees <= 270) ? a0 + kHalfPi : kHalfPi - a0;
}

// Example: at tilt 0, cos 90° is 0, so k = π/2 and half the lit side shows, whatever q is.
double LitAngle(double qDegrees, int tiltDegrees) {
  return ArcCos(std::cos(Normalize360(90 - qDegrees) * kDeg) * std::cos((90 - tiltDegrees) * kDeg));
}

OrreryBodies PlaceOrreryBodies(const OrreryInputs& in, int rotationDegrees, int tiltDegrees) {
  const double r = rotationDegrees * kDeg, t = tiltDegrees * kDeg;
  OrreryBodies bodies;
  BodyInView& earth = bodies.earth;
  // The Earth lies opposite the Sun's geocentric longitude, so its position is the negated Sun
  // direction, with the rotation applied; its z stays 0.
  const double earthDistance = kTwipsPerAu * in.sunDistance;
  earth.x = -earthDistance * std::cos(r + in.sunLongitude);
  earth.y = -earthDistance * std::sin(r + in.sunLongitude);
  earth.view = ProjectToView(earth.x, earth.y, 0, 0, t);

  BodyInView& moon = bodies.moon;
  // Example: 60 Earth radii gives 2000 · 60 / 240 = 500 twips from the Earth.
  const double moonDistance = kTwipsPerAu * in.moonDistance / kEarthRadiiPerScale;
  moon.x = earth.x + moonDistance * std::cos(r + in.moonLongitude) * std::cos(in.moonLatitude);
  moon.y = earth.y + moonDistance * std::sin(r + in.moonLongitude) * std::cos(in.moonLatitude);
  moon.z = moonDistance * std::sin(in.moonLatitude);
  moon.view = ProjectToView(moon.x, moon.y, moon.z, 0, t);

  // q is the direction from each body to the Sun in the rotated ecliptic, in degrees: the Sun's
  // longitude plus the rotation for the Earth, and the angle of the vector back to the origin,
  // moved into 0..360, for the Moon.
  const double earthQ = Normalize360(rotationDegrees + in.sunLongitude / kDeg);
  double moonQ = ATan2Deg(-moon.y, -moon.x);
  if (moonQ < 0) moonQ += 360;
  earth.sunAngle = SunDirectionAngle(earth.view.x, earth.view.up, earthQ);
  earth.litAngle = LitAngle(earthQ, tiltDegrees);
  moon.sunAngle = SunDirectionAngle(moon.view.x, moon.view.up, moonQ);
  moon.litAngle = LitAngle(moonQ, tiltDegrees);
  return bodies;
}

std::vector<Segment> LitSegments(double cx, double cy, double sizeFactor, double sunAngle,
                                 double litAngle) {
  // For the Earth, sizeFactor 0.8 gives a radius of 235.2 twips and n = 80.
  const double radius = 0.98 * 300 * sizeFactor;
  const int n = int(std::nearbyint(100 * sizeFactor));
  const double cosA = std::cos(sunAngle), sinA = std::sin(sunAngle), cosK = std::cos(litAngle);
  // Maps a point given along the Sun direction and across it to picture twips; y is subtracted
  // because the picture's y grows downwards.
  const auto at = [&](double along, double across) {
    return std::array<double, 2>{cx + along * cosA + across * sinA,
                                 cy - along * sinA + across * cosA};
  };
  std::vector<Segment> segments;
  segments.reserve(std::size_t(4 * (n + 1)));
  // Divisor 1 steps a from the limb to the centre; divisor 10 stops at j = n + 1 with a = radius −
  // n · radius / (10n) = 0.9 radius.
  for (const int divisor : {1, 10}) {
    const double step = radius / (divisor * n);
    for (int j = 1; j <= n + 1; ++j) {
      const double a = radius - (j - 1) * step;
      // max stops rounding from making the root's argument negative at a = radius.
      const double b = std::sqrt(std::max(0.0, radius * radius - a * a));
      for (const double across : {b, -b}) {
        // A stroke runs from the terminator at a·cos k to the limb at a. At k = 0 its ends meet
        // and it has no length; at k = π it spans the whole chord.
        const auto from = at(a * cosK, across), to = at(a, across);
        segments.push_back({from[0], from[1], to[0], to[1]});
      }
    }
  }
  return segments;
}

double PlaceDotHourAngle(const std::string& timeText, double sunTransit) {
  const double hh = TwoDigitField(timeText, 0), mm = TwoDigitField(timeText, 3);
  // Example: "14:30:00" with transit 12.25 gives 14.5 − 12.25 = 2.25 hours; with no transit the
  // seconds are ignored and the result is 14.5 − 12 = 2.5.
  if (sunTransit > -999) return hh + mm / 60 + TwoDigitField(timeText, 6) / 3600 - sunTransit;
  return hh + mm / 60 - 12;
}

PlaceDot PlaceDotOffset(double sunLongitude, double hourAngleHours, double latitude,
                        double obliquity, int rotationDegrees, int tiltDegrees) {
  // Each hour of hour angle adds 15 degrees. The added 180 degrees and the minus signs below put
  // the place at hour angle 0 on the side facing the Sun, since the Earth lies opposite the Sun's
  // longitude.
  const double theta = Normalize360(sunLongitude / kDeg + 15 * hourAngleHours + 180) * kDeg;
  const double phi = latitude * kDeg;
  const double x0 = -kEarthDiscRadius * std::cos(phi) * std::cos(theta);
  const double y0 = -kEarthDiscRadius * std::cos(phi) * std::sin(theta);
  const double z0 = kEarthDiscRadius * std::sin(phi);
  // Tilts the equatorial point about x by the obliquity into the ecliptic frame, before the view's
  // own rotation and tilt.
  const double y1 = y0 * std::cos(obliquity) + z0 * std::sin(obliquity);
  const double z1 = -y0 * std::sin(obliquity) + z0 * std::cos(obliquity);
  const ViewPoint v = ProjectToView(x0, y1, z1, rotationDegrees * kDeg, tiltDegrees * kDeg);
  return {v.x, v.up, v.depth};
}

void FillOrbitTables(OrreryOrbitTables& tables, double dayNumber, double meanAnomaly,
                     double meanAnomalyRate, double eccentricity, double eccentricityRate) {
  // Every entry is reset first, so entries past kOrbitPoints stay zero and no point from an
  // earlier date survives.
  tables.earthOrbitPoints.assign(kOrbitTableSize, {0, 0});
  tables.moonOrbitPoints.assign(kOrbitTableSize, {0, 0, 0});
  const double day0 = dayNumber + kElementsEpochShift;
  for (int k = 0; k < kOrbitPoints; ++k) {
    const double d = day0 + k * kEarthStepDays;
    const double m = Normalize2Pi(meanAnomaly + meanAnomalyRate * d);
    const double e = eccentricity + eccentricityRate * d;
    // One step of Kepler's equation is enough for the Earth's small eccentricity.
    const double big = m + e * std::sin(m) * (1 + e * std::cos(m));
    // The negated point of a unit ellipse; the table holds only the shape, and ProjectOrbits
    // scales it.
    tables.earthOrbitPoints[k] = {-(std::cos(big) - e), -std::sqrt(1 - e * e) * std::sin(big)};

    const double dm = day0 + k * kMoonStepDays;
    const double node = Normalize360(125.1228 - 0.0529538083 * dm) * kDeg;
    const double perigee = Normalize360(318.0634 + 0.1643573223 * dm);
    const double anomaly = Normalize360(115.3654 + 13.0649929509 * dm);
    constexpr double ecc = 0.0549, axis = 60.2666;
    // A first estimate of the eccentric anomaly in degrees; dividing ecc by kDeg expresses its
    // radian terms in degrees.
    const double e0 = anomaly + (ecc / kDeg) * std::sin(anomaly * kDeg) *
                                    (1 + ecc * std::cos(anomaly * kDeg));
    // One Newton step on E − e·sin E = M refines the estimate.
    const double e1 = e0 - (e0 - (ecc / kDeg) * std::sin(e0 * kDeg) - anomaly) /
                               (1 - ecc * std::cos(e0 * kDeg));
    const double xv = axis * (std::cos(e1 * kDeg) - ecc);
    // 0.99698599 is 1 − 0.0549², so this is the ellipse's factor sqrt(1 − ecc²).
    const double yv = axis * std::sqrt(0.99698599) * std::sin(e1 * kDeg);
    // Only the angle of (xv, yv) is used, so each Moon entry is a unit direction with no distance;
    // it is turned by perigee, then tilted by kMoonInclination about the node line.
    const double u = (ATan2Deg(yv, xv) + perigee) * kDeg;
    tables.moonOrbitPoints[k] = {
        std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(kMoonInclination),
        std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(kMoonInclination),
        std::sin(u) * std::sin(kMoonInclination)};
  }
}

OrbitPoints ProjectOrbits(const OrreryOrbitTables& tables, double sunX, double sunY,
                          double earthX, double earthY, double earthScale, double moonScale,
                          int rotationDegrees, int tiltDegrees) {
  // Checked before any indexing, so tables that are empty or short raise an error and are never
  // read past their end.
  if (tables.earthOrbitPoints.size() < std::size_t(kOrbitPoints) ||
      tables.moonOrbitPoints.size() < std::size_t(kOrbitPoints)) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  const double r = rotationDegrees * kDeg, t = tiltDegrees * kDeg;
  OrbitPoints points;
  points.earth.reserve(kOrbitPoints);
  points.moon.reserve(kOrbitPoints);
  for (int k = 0; k < kOrbitPoints; ++k) {
    const auto& [ex, ey] = tables.earthOrbitPoints[k];
    const ViewPoint e = ProjectToView(ex, ey, 0, r, t);
    // The up offset is subtracted because the picture's y grows downwards. The Earth orbit is
    // centred on the Sun, and the Moon orbit on the Earth's picture point.
    points.earth.push_back({double(ToInt16(sunX + earthScale * e.x)),
                            double(ToInt16(sunY - earthScale * e.up)), e.depth});
    const auto& [mx, my, mz] = tables.moonOrbitPoints[k];
    const ViewPoint m = ProjectToView(mx, my, mz, r, t);
    points.moon.push_back({double(ToInt16(earthX + moonScale * m.x)),
                           double(ToInt16(earthY - moonScale * m.up)), m.depth});
  }
  return points;
}

bool EarthSegmentInPass(double depth, int pass, int tiltDegrees) {
  switch (pass) {
    case 0: return depth < 0 || tiltDegrees == 0;
    case 1: return depth >= 0;
    default: return false;
  }
}

// Pass 2 is the Moon's own near pass, so the painter can place the Moon orbit's near half between
// painting the Earth and the Moon.
bool MoonSegmentInPass(double depth, int pass, int tiltDegrees) {
  switch (pass) {
    case 0: return depth < 0 || tiltDegrees == 0;
    case 2: return depth >= 0;
    default: return false;
  }
}

std::array<AxisEnds, 3> OrientationAxes(int rotationDegrees, int tiltDegrees) {
  const double r = rotationDegrees * kDeg, t = tiltDegrees * kDeg;
  // The same rotation and tilt as ProjectToView, keeping only the picture point; depth is not
  // needed.
  const auto end = [&](double x, double y, double z) {
    const double x1 = x * std::cos(r) - y * std::sin(r);
    const double y1 = y * std::cos(r) + x * std::sin(r);
    const double y2 = y1 * std::cos(t) + z * std::sin(t);
    return std::array<double, 2>{kAxesCentre + x1, kAxesCentre - y2};
  };
  std::array<AxisEnds, 3> axes;
  for (int axis = 0; axis < 3; ++axis) {
    std::array<double, 3> unit{0, 0, 0};
    unit[std::size_t(axis)] = kAxisLength;
    const auto negative = end(-unit[0], -unit[1], -unit[2]);
    const auto positive = end(unit[0], unit[1], unit[2]);
    axes[std::size_t(axis)] = {negative[0], negative[1], positive[0], positive[1]};
  }
  return axes;
}

}  // namespace bq
