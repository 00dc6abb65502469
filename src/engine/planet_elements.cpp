#include "engine/planet_elements.h"

#include <array>
#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"

namespace bq {
namespace {

struct Linear {
  double base, rate;  // value at d = 0 and change per day
  double at(double d) const { return base + rate * d; }
};

// N node, i inclination, w argument of perihelion, M mean anomaly (degrees); a semi-major
// axis (AU); e eccentricity.
struct OrbitElements {
  Linear node, inclination, perihelion, axis, eccentricity, anomaly;
};

constexpr std::array<OrbitElements, kPlanetCount> kElements = {{
    {{48.3313, 3.24587e-5}, {7.0047, 5e-8}, {29.1241, 1.01444e-5},
     {0.387098, 0}, {0.205635, 5.59e-10}, {168.6562, 4.0923344368}},  // Mercury
    {{76.6799, 2.4659e-5}, {3.3946, 2.75e-8}, {54.891, 1.38374e-5},
     {0.72333, 0}, {0.006773, -1.302e-9}, {48.0052, 1.6021302244}},  // Venus
    {{49.5574, 2.11081e-5}, {1.8497, -1.78e-8}, {286.5016, 2.92961e-5},
     {1.523688, 0}, {0.093405, 2.516e-9}, {18.6021, 0.5240207766}},  // Mars
    {{100.4542, 2.76854e-5}, {1.303, -1.557e-7}, {273.8777, 1.64505e-5},
     {5.20256, 0}, {0.048498, 4.469e-9}, {19.895, 0.0830853001}},  // Jupiter
    {{113.6634, 2.3898e-5}, {2.4886, -1.081e-7}, {339.3939, 2.97661e-5},
     {9.55475, 0}, {0.055546, -9.499e-9}, {316.967, 0.0334442282}},  // Saturn
    {{74.0005, 1.3978e-5}, {0.7733, 1.9e-8}, {96.6612, 3.0565e-5},
     {19.18171, -1.55e-8}, {0.047318, 7.45e-9}, {142.5905, 0.011725806}},  // Uranus
    {{131.7806, 3.0173e-5}, {1.77, -2.55e-7}, {272.8461, -6.027e-6},
     {30.05826, 3.313e-8}, {0.008606, 2.15e-9}, {260.2471, 0.005995147}},  // Neptune
}};

// coefficient * sin or cos(j Mj + s Ms + u Mu + offset), degrees, added to the longitude or
// the latitude of `planet` (Mj, Ms, Mu: mean anomalies of Jupiter, Saturn, Uranus).
struct Perturbation {
  Planet planet;
  bool latitude;
  double coefficient;
  bool cosine;
  int j, s, u;
  double offset;
};

constexpr bool kLon = false, kLat = true, kSin = false, kCos = true;
constexpr std::array<Perturbation, 17> kPerturbations = {{
    {Planet::Jupiter, kLon, -0.332, kSin, 2, -5, 0, -67.6},
    {Planet::Jupiter, kLon, -0.056, kSin, 2, -2, 0, 21},
    {Planet::Jupiter, kLon, +0.042, kSin, 3, -5, 0, 21},
    {Planet::Jupiter, kLon, -0.036, kSin, 1, -2, 0, 0},
    {Planet::Jupiter, kLon, +0.022, kCos, 1, -1, 0, 0},
    {Planet::Jupiter, kLon, +0.023, kSin, 2, -3, 0, 52},
    {Planet::Jupiter, kLon, -0.016, kSin, 1, -5, 0, -69},
    {Planet::Saturn, kLon, +0.812, kSin, 2, -5, 0, -67.6},
    {Planet::Saturn, kLon, -0.229, kCos, 2, -4, 0, -2},
    {Planet::Saturn, kLon, +0.119, kSin, 1, -2, 0, -3},
    {Planet::Saturn, kLon, +0.046, kSin, 2, -6, 0, -69},
    {Planet::Saturn, kLon, +0.014, kSin, 1, -3, 0, 32},
    {Planet::Saturn, kLat, -0.020, kCos, 2, -4, 0, -2},
    {Planet::Saturn, kLat, +0.018, kSin, 2, -6, 0, -49},
    {Planet::Uranus, kLon, +0.040, kSin, 0, 1, -2, 6},
    {Planet::Uranus, kLon, +0.035, kSin, 0, 1, -3, 33},
    {Planet::Uranus, kLon, -0.015, kSin, 1, 0, -1, 20},
}};

// Newton's method in degrees steps until it moves by 0.005 degree or less; planetary
// eccentricities converge in a few steps, and the cap only guards against absurd input.
constexpr int kMaxKeplerSteps = 100;

double MeanAnomaly(Planet planet, double d) {
  return Normalize360(kElements[static_cast<int>(planet)].anomaly.at(d));
}

// Eccentric anomaly in degrees for mean anomaly m (degrees) and eccentricity e.
double EccentricAnomalyDeg(double m, double e) {
  const double eDeg = e / kDeg;
  const auto step = [&](double e0) {
    return e0 - (e0 - eDeg * std::sin(e0 * kDeg) - m) / (1 - e * std::cos(e0 * kDeg));
  };
  double e0 = m + eDeg * std::sin(m * kDeg) * (1 + e * std::cos(m * kDeg));
  double e1 = step(e0);
  for (int n = 1; std::fabs(e1 - e0) > 0.005 && n < kMaxKeplerSteps; ++n) {
    e0 = e1;
    e1 = step(e0);
  }
  return e1;
}

bool HasPerturbations(Planet planet) {
  return planet == Planet::Jupiter || planet == Planet::Saturn || planet == Planet::Uranus;
}

}  // namespace

HeliocentricPlace ElementPlace(Planet planet, double d) {
  const OrbitElements& el = kElements[static_cast<int>(planet)];
  const double node = Normalize360(el.node.at(d)) * kDeg;
  const double incl = Normalize360(el.inclination.at(d)) * kDeg;
  const double peri = Normalize360(el.perihelion.at(d)) * kDeg;
  const double a = el.axis.at(d);
  const double e = el.eccentricity.at(d);
  const double bigE = EccentricAnomalyDeg(MeanAnomaly(planet, d), e) * kDeg;

  const double xv = a * (std::cos(bigE) - e);
  const double yv = a * std::sqrt(1 - e * e) * std::sin(bigE);
  const double r = std::sqrt(xv * xv + yv * yv);
  const double u = ATan2(yv, xv) + peri;  // true anomaly plus argument of perihelion

  // Unit vector from the sun.
  const double xh = std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(incl);
  const double yh = std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(incl);
  const double zh = std::sin(u) * std::sin(incl);
  const double xyh = std::sqrt(xh * xh + yh * yh);

  HeliocentricPlace place;
  place.radius = r;
  if (!HasPerturbations(planet)) {
    place.longitude = ATan2(yh, xh);
    place.latitude = ATan2(zh, xyh);
    place.x = r * xh;
    place.y = r * yh;
    place.z = r * zh;
    return place;
  }

  place.longitude = ATan2Deg(yh, xh);
  if (planet == Planet::Uranus && place.longitude < 0) place.longitude += 360;
  place.latitude = ATan2Deg(zh, xyh);
  const double mj = MeanAnomaly(Planet::Jupiter, d);
  const double ms = MeanAnomaly(Planet::Saturn, d);
  const double mu = MeanAnomaly(Planet::Uranus, d);
  for (const Perturbation& t : kPerturbations) {
    if (t.planet != planet) continue;
    const double arg = (t.j * mj + t.s * ms + t.u * mu + t.offset) * kDeg;
    const double term = t.coefficient * (t.cosine ? std::cos(arg) : std::sin(arg));
    (t.latitude ? place.latitude : place.longitude) += term;
  }
  const double lon = place.longitude * kDeg, lat = place.latitude * kDeg;
  place.x = r * std::cos(lat) * std::cos(lon);
  place.y = r * std::cos(lat) * std::sin(lon);
  place.z = r * std::sin(lat);
  return place;
}

}  // namespace bq
