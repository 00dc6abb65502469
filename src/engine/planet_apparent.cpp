/*
 * Turns each planet's heliocentric position into the apparent row shown for one place and instant.
 * ephemPlanets picks the position method. Then, for each planet in order, ApparentPlace calls that
 * planet's position routine and shifts the result by the sun's x and y to the earth. It rotates it
 * by the obliquity into right ascension and declination, then into horizontal coordinates, and
 * derives diameters, elongation, phase and magnitude. StoreRow writes a row only after all its
 * fields are found finite.
 */
#include "engine/planet_apparent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/upper_vector_state.h"
#include "engine/planet_positions.h"
#include "engine/refraction.h"

namespace bq {
namespace {

using PositionRoutine = void (*)(double&, double&, double&, double&, double&, double&,
                                 double&);
// Called through kPositionRoutines[static_cast<int>(planet)], so the order Mercury to Neptune must
// stay that of kPlanetConstants and of the Planet values.
constexpr std::array<PositionRoutine, kPlanetCount> kPositionRoutines = {
    MercuryPosition, VenusPosition,  MarsPosition,   JupiterPosition,
    SaturnPosition,  UranusPosition, NeptunePosition};

// Apparent diameters at 1 AU (arc seconds) and the magnitude's constant and phase-angle
// coefficient (per degree).
struct PlanetConstants {
  double equatorialDiameter, polarDiameter, magnitudeBase, phaseCoefficient;
};
// Diameters are divided by the distance in AU: Jupiter at 5 AU gets 196.94 / 5 = 39.39 arc seconds
// across its equator.
constexpr std::array<PlanetConstants, kPlanetCount> kPlanetConstants = {{
    {6.74, 6.74, -0.36, 0.027},        // Mercury
    {16.92, 16.92, -4.34, 0.013},      // Venus
    {9.36, 9.28, -1.51, 0.016},        // Mars
    {196.94, 185.08, -9.25, 0.014},    // Jupiter
    {165.6, 150.8, -9.0, 0.044},       // Saturn
    {65.8, 62.1, -7.15, 0.001},        // Uranus
    {62.2, 60.9, -6.9, 0.001},         // Neptune
}};

constexpr double kRingInclination = 0.4897393881096084;  // 28.06 degrees

// One planet's row, complete before it is stored.
struct PlanetRow {
  double rightAscension, declination, distance, hourAngle, azimuth, altitude;
  double equatorialDiameter, polarDiameter, meanDiameter;
  double elongation, phaseAngle, phase, magnitude;

  // Stops at the first NaN or infinite field; ephemPlanets then stores nothing more for this call.
  bool finite() const {
    for (double v : {rightAscension, declination, distance, hourAngle, azimuth, altitude,
                     equatorialDiameter, polarDiameter, meanDiameter, elongation, phaseAngle,
                     phase, magnitude}) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  }
};

PlanetRow ApparentPlace(Planet planet, const SunMoonResult& sun, double dayNumber,
                        double latitudeDeg, PositionMethod method) {
  const int p = static_cast<int>(planet);
  double day = dayNumber;  // method 0 adds 1.5 days to this copy
  double r = 0, lon = 0, lat = 0, x = 0, y = 0, z = 0;
  // The routine may add 1.5 to day, so day is what its position used and what SaturnRingTilt gets.
  kPositionRoutines[p](day, r, lon, lat, x, y, z);

  // Geocentric ecliptic, then equatorial coordinates.
  const double bigX = x + sun.sunX, bigY = y + sun.sunY, bigZ = z;
  // Rotation about the x axis by the obliquity carries ecliptic y and z into equatorial ones; x is
  // shared.
  const double ce = std::cos(sun.obliquity), se = std::sin(sun.obliquity);
  const double ye = bigY * ce - bigZ * se;
  const double ze = bigY * se + bigZ * ce;

  PlanetRow row{};
  row.rightAscension = ATan2(ye, bigX);
  if (row.rightAscension < 0) row.rightAscension += kTwoPi;
  row.declination = ATan2(ze, std::sqrt(bigX * bigX + ye * ye));
  const double delta = std::sqrt(bigX * bigX + ye * ye + ze * ze);
  row.distance = delta;
  // Local sidereal time in hours times 15 gives degrees: at 6 h, a right ascension of pi/2 gives
  // hour angle 0, on the meridian. It is not reduced to a range.
  row.hourAngle = sun.siderealTime * 15 * kDeg - row.rightAscension;
  HorizontalCoordinates(row.hourAngle / kDeg, row.declination / kDeg, latitudeDeg,
                        row.azimuth, row.altitude);

  const PlanetConstants& k = kPlanetConstants[p];
  row.equatorialDiameter = k.equatorialDiameter / delta;
  row.polarDiameter = k.polarDiameter / delta;
  row.meanDiameter = 0.5 * (k.polarDiameter / delta + k.equatorialDiameter / delta);

  const double bigR = sun.sunDistance;
  // Law of cosines in the sun-earth-planet triangle with sides bigR, delta and r: the angle at the
  // earth is the elongation, the one at the planet the phase angle.
  row.elongation = ArcCos((bigR * bigR + delta * delta - r * r) / (2 * bigR * delta)) / kDeg;
  const double fv = ArcCos((r * r + delta * delta - bigR * bigR) / (2 * r * delta));
  // Illuminated fraction: phase angle 0 gives 1, 90 degrees gives 0.5.
  row.phase = (1 + std::cos(fv)) / 2;
  row.phaseAngle = fv / kDeg;

  double ringTilt = 0;
  if (planet == Planet::Saturn) {
    // The series give radians, the elements degrees.
    const double toDeg = method == PositionMethod::Series ? 1 / kDeg : 1;
    ringTilt = SaturnRingTilt(lon * toDeg, lat * toDeg, day);
  }
  row.magnitude = PlanetMagnitude(planet, r, delta, row.phaseAngle, ringTilt);
  return row;
}

void StoreRow(BodyTable& table, int p, const PlanetRow& row, bool hebrewNames) {
  table.bodyNames[p] = hebrewNames ? planetNamesHebrew[p] : planetNames[p];
  table.bodyRightAscensions[p] = row.rightAscension;
  table.bodyDeclinations[p] = row.declination;
  table.planetDistances[p] = row.distance;
  table.planetHourAngles[p] = row.hourAngle;
  table.bodyAzimuths[p] = row.azimuth;
  table.bodyAltitudes[p] = row.altitude;
  table.planetEquatorialDiameters[p] = row.equatorialDiameter;
  table.planetPolarDiameters[p] = row.polarDiameter;
  table.planetMeanDiameters[p] = row.meanDiameter;
  table.planetElongations[p] = row.elongation;
  table.planetPhaseAngles[p] = row.phaseAngle;
  table.planetPhases[p] = row.phase;
  table.planetMagnitudes[p] = row.magnitude;
  table.planetRowValid[p] = kTrue;
}

}  // namespace

void ephemPlanets(const SunMoonResult& sunMoon, double dayNumber, double latitudeDeg) {
  ClearUpperVectorState();
  ProgramState& state = programState();
  BodyTable& table = state.bodies;
  const PositionMethod method = PositionMethodFor(state.prefs.calcMethod);
  if (method == PositionMethod::None) {
    table.planetRowValid.fill(kFalse);
    return;
  }
  const bool hebrewNames = state.prefs.useHebrewNames != 0;
  for (int p = 0; p < kPlanetCount; ++p) {
    const PlanetRow row =
        ApparentPlace(static_cast<Planet>(p), sunMoon, dayNumber, latitudeDeg, method);
    if (!row.finite()) {
      // Stale rows must not pass for this instant's values.
      std::fill(table.planetRowValid.begin() + p, table.planetRowValid.end(), kFalse);
      ReportError(kErrOverflow, ErrorDescription(kErrOverflow), "epehmPlanets", Owner::Module,
                  "Module1");
      return;
    }
    StoreRow(table, p, row, hebrewNames);
  }
}

// The node moves linearly with d (169.51 degrees at d = 0). With latitude 0 and longitude 90
// degrees past the node, the result is -28.06 degrees in radians, the full inclination.
double SaturnRingTilt(double longitudeDeg, double latitudeDeg, double d) {
  const double node = 169.51 + 3.82e-5 * d;
  const double b = latitudeDeg * kDeg;
  return ArcSin(std::cos(kRingInclination) * std::sin(b) -
                std::sin(kRingInclination) * std::cos(b) *
                    std::sin((longitudeDeg - node) * kDeg));
}

double PlanetMagnitude(Planet planet, double r, double delta, double phaseAngleDeg,
                       double ringTilt) {
  const PlanetConstants& k = kPlanetConstants[static_cast<int>(planet)];
  const double fv = phaseAngleDeg;
  // Jupiter at r = 5, delta = 4, phase angle 10: 5 log10(20) = 6.505, plus -9.25 and 0.14, gives
  // -2.60 before any planet's extra term.
  double m = 5 * std::log10(r * delta) + k.magnitudeBase + k.phaseCoefficient * fv;
  switch (planet) {
    case Planet::Mercury:
      m += 2.2e-13 * std::pow(fv, 6);
      break;
    case Planet::Venus:
      m += 4.2e-7 * std::pow(fv, 3);
      break;
    case Planet::Saturn: {
      const double s = std::sin(ringTilt);
      // sin B = 0.5 adds -1.3 + 0.3 = -1.0.
      m += -2.6 * std::fabs(s) + 1.2 * s * s;  // sin|B| = |sin B| for |B| <= 90 degrees
      break;
    }
    default:
      break;
  }
  return m;
}

}  // namespace bq
