#pragma once
// The orrery's geometry, without drawing: where the Sun, the Earth and the Moon stand in the
// picture for a rotation and a tilt of the view, which way each body sees the Sun, how much
// of its lit half faces the viewer, the first place's dot on the Earth, the lit part's
// segments and the orientation axes.
//
// Frame: ecliptic x and y, longitudes from +x towards +y, z towards the north ecliptic pole.
// A position is turned by the rotation R about z, then tilted by T about the picture's
// horizontal axis; the picture's up-coordinate is y·cos T + z·sin T and the depth (larger
// nearer the viewer) z·cos T − y·sin T. Picture lengths are in twips, y of the picture down.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/orrery_state.h"

namespace bq {

// What the recompute cycle hands DrawOrrery: the first place's SunMoon results.
struct OrreryInputs {
  double moonDistance = 0;   // Earth radii
  double sunDistance = 0;    // AU
  double sunLongitude = 0;   // geocentric ecliptic longitude, radians
  double moonLongitude = 0;  // radians
  double moonLatitude = 0;   // radians
  double obliquity = 0;      // radians
};

// Picture scales and sizes, twips.
inline constexpr double kOrreryCentre = 3000;       // the Sun, centre of the 6000-twip picture
inline constexpr double kTwipsPerAu = 2000;         // Earth's distance from the Sun
inline constexpr double kEarthRadiiPerScale = 240;  // 2000 twips per 240 Earth radii
inline constexpr double kEarthDiscRadius = 240;     // 0.8 × 300
inline constexpr double kMoonDiscRadius = 120;      // 0.4 × 300
inline constexpr double kSunDiscRadius = 120;
inline constexpr double kSunCoreRadius = 84;
inline constexpr double kPlaceDotRadius = 20;

// A position after rotation and tilt: the picture's offsets (x right, up upwards) and depth.
struct ViewPoint {
  double x = 0, up = 0, depth = 0;
};

// Turns the ecliptic position (x, y, z) by `rotation` about z and tilts it by `tilt`
// (radians).
ViewPoint ProjectToView(double x, double y, double z, double rotation, double tilt);

// One body as the orrery shows it.
struct BodyInView {
  double x = 0, y = 0, z = 0;  // untilted position relative to the Sun, rotation included
  ViewPoint view;              // after the tilt, relative to the Sun
  double sunAngle = 0;  // A: picture angle (counter-clockwise from right) towards the Sun, radians
  double litAngle = 0;  // k: 0 (only the dark side faces the viewer) to pi (fully lit), radians
};

struct OrreryBodies {
  BodyInView earth, moon;
};

// The Earth (opposite the Sun's geocentric longitude, 2000 twips per AU) and the Moon (2000
// twips per 240 Earth radii from the Earth) for view angles in whole degrees.
OrreryBodies PlaceOrreryBodies(const OrreryInputs& in, int rotationDegrees, int tiltDegrees);

// The picture angle A of the direction to the Sun of a body at projected offset (x, up) from
// the Sun, whose body-to-Sun direction in the rotated ecliptic plane is q degrees (0..360).
double SunDirectionAngle(double x, double up, double qDegrees);
// The lit part's angle k = arccos(sin q · sin T) for q in degrees and the tilt in degrees.
double LitAngle(double qDegrees, int tiltDegrees);

// A straight segment in picture twips.
struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The lit part of a disc of size factor `sizeFactor` (0.8 Earth, 0.4 Moon) centred at
// (cx, cy): segments parallel to the Sun's direction A, each from the terminator to the limb
// within 0.98 of the radius 300·sizeFactor; 4·(n + 1) segments, n = 100·sizeFactor, the
// second half repeating the tenth nearest the limb ten times more finely.
std::vector<Segment> LitSegments(double cx, double cy, double sizeFactor, double sunAngle,
                                 double litAngle);

// The first place's dot on an Earth disc of radius 240: its offset from the Earth's centre
// in the picture (x right, up upwards) and its depth (drawn only when not negative).
struct PlaceDot {
  double x = 0, up = 0, depth = 0;
};
// `hourAngleHours` is the Sun's hour angle at the place, `latitude` in degrees.
PlaceDot PlaceDotOffset(double sunLongitude, double hourAngleHours, double latitude,
                        double obliquity, int rotationDegrees, int tiltDegrees);
// The hour angle the dot uses, hours: the displayed clock time (hh:mm:ss text) minus the
// sun's transit when there is one (above -999); without one, hh + mm/60 − 12.
double PlaceDotHourAngle(const std::string& timeText, double sunTransit);

// DrawEathMoonOrreryOrbit: the Earth's orbit over a year and the Moon's orbit directions over
// a synodic month from day count `dayNumber` (days from J2000.0), in kOrbitTableSize entries
// (the last stays 0). The solar elements are the mean-elements set (mean anomaly and
// eccentricity, radians and per day); the Moon's are P. Schlyter's mean elements. Both count
// their days from 2000 January 0.0, 1.5 days before J2000.0.
void FillOrbitTables(OrreryOrbitTables& tables, double dayNumber, double meanAnomaly,
                     double meanAnomalyRate, double eccentricity, double eccentricityRate);

// The picture points of orbit point k (0..99): the Earth's about the Sun at `sun` scaled by
// `earthScale`, the Moon's about the Earth at `earth` scaled by `moonScale`, each rounded to
// whole twips, with their depths. Tables shorter than kOrbitPoints raise ProgramError 9.
struct OrbitPoint {
  double x = 0, y = 0, depth = 0;
};
struct OrbitPoints {
  std::vector<OrbitPoint> earth, moon;
};
OrbitPoints ProjectOrbits(const OrreryOrbitTables& tables, double sunX, double sunY,
                          double earthX, double earthY, double earthScale, double moonScale,
                          int rotationDegrees, int tiltDegrees);

// Which segments of the orbits a drawing pass draws: 0 the far halves (all at tilt 0), 1 the
// Earth orbit's near half, 2 the Moon orbit's near half. Each decides by the depth of the
// segment's end point; the closing segment goes from point 100 back to point 1.
bool EarthSegmentInPass(double depth, int pass, int tiltDegrees);
bool MoonSegmentInPass(double depth, int pass, int tiltDegrees);

// The orientation axes for the view angles: for x, y, z the picture points (twips about the
// axes picture's centre (450, 450), y down) of the negative and the positive half's end.
struct AxisEnds {
  double negativeX = 0, negativeY = 0, positiveX = 0, positiveY = 0;
};
std::array<AxisEnds, 3> OrientationAxes(int rotationDegrees, int tiltDegrees);

}  // namespace bq
