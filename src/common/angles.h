#pragma once
// Angle, calendar and orbit helpers. Pure functions, no state.
// Constants are the program's written ones (astro_constants.h). Int(x) below is floor.
#include <cstdint>

namespace bq {

// Inverse sine in radians; arguments beyond ±1 clamp to ±1.570796326794895.
double ArcSin(double x);
// Inverse cosine in radians; x >= 1 gives 0, x <= -1 gives 3.14159265358979.
double ArcCos(double x);
// Two-argument arctangent in radians (-pi..pi). |x| < 1e-7 is a dead zone: 0 when |y| is
// also below 1e-7, else ±1.5707963267949.
double ATan2(double y, double x);
// ATan2 in degrees (axis values ±90.00000000000028 and ±180).
double ATan2Deg(double y, double x);

// x - Int(x/360)*360: 0..360 degrees.
double Normalize360(double x);
// x - Int(x/2pi)*2pi radians.
double Normalize2Pi(double x);
// (q - Int(q))*2pi with q = x/2pi radians.
double Normalize2PiFrac(double x);
// Adds or subtracts whole turns until -180 <= x <= 180 (both ends kept). Huge values are
// reduced without looping; a non-finite value is returned unchanged.
double Wrap180(double x);
// One turn at most: x-360 above 180, x+360 below -180.
double Wrap180Once(double x);
// Changes v: adds 360 while negative, else subtracts 360 while above 360 (360 stays 360).
// Huge values are reduced without looping; a non-finite value is left unchanged.
double Normalize360Var(double& v);
// True modulo for m > 0: result in 0..m.
double Modulo(double x, double m);
// Reduces x by whole turns keeping its sign (stored back into x), then folds it into the
// altitude it stands for on an altitude grid line: -90..90 degrees.
double FoldAngle90(double& x);
double DegToRad(double x);
// Hours into 0..24; a negative exact multiple of 24 gives 24.
double Normalize24(double x);

// 366 for Gregorian leap years (rule applied to every year), else 365.
std::int16_t DaysInYear(std::int16_t year);
// Day of the year (January 1 is 1) of month M, day D in a year of yearLength days.
std::int16_t DayOfYear(std::int16_t yearLength, std::int16_t month, std::int16_t day);

// Eccentric anomaly in radians (not reduced) for mean anomaly M in degrees, 0 <= e < 1.
// Newton's method on the residual, to 1e-6; stops after a bounded number of steps.
double SolveKepler(double meanAnomalyDeg, double e);
// Mean obliquity of the ecliptic in degrees for Julian day jd (Meeus ch. 22, Laskar's
// polynomial, valid for |U| < 1 in units of 10000 years; outside, the constant term).
double MeanObliquity(double jd);
// Observer's rho*sin(phi') and rho*cos(phi') in Earth radii, latitude in degrees and
// height in metres (b/a = 0.99664719, a = 6378135 m; Meeus ch. 11).
void ObserverGeocentricRho(double latitudeDeg, double heightM, double& rhoSinPhi,
                           double& rhoCosPhi);

}  // namespace bq
