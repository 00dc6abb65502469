#pragma once
// The planets' and zodiac signs' places for the place computed last, and their names.
// Rows 0..6 are the planets Mercury..Neptune (written by ephemPlanets), rows 7..18 the zodiac
// signs in `zodiacNames` order (written by the sky painting for a sign a place follows).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bq {

inline constexpr int kPlanetRows = 7;
inline constexpr int kZodiacRows = 12;
inline constexpr int kFirstZodiacRow = kPlanetRows;
inline constexpr int kBodyRows = kPlanetRows + kZodiacRows;

inline constexpr std::array<std::string_view, kPlanetRows> planetNames = {
    "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
inline constexpr std::array<std::string_view, kPlanetRows> planetNamesHebrew = {
    "Kochav", "Nogah", "Maadim", "Tzedek", "Shabsai", "Uranus", "Neptune"};
inline constexpr std::array<std::string_view, kZodiacRows> zodiacNames = {
    "Aquarius", "Aries",   "Cancer", "Capricornus", "Gemini", "Leo",
    "Libra",    "Pisces",  "Sagittarius", "Scorpius", "Taurus", "Virgo"};
inline constexpr std::array<std::string_view, kZodiacRows> zodiacNamesHebrew = {
    "D'li",     "T'leh",  "Sarton", "G'di",    "Teomim", "Ari",
    "Moznayim", "Dagim",  "Keshet", "Achrab",  "Shor",   "Betulah"};

// Right ascensions, declinations and hour angles in radians; azimuths, altitudes,
// elongations and phase angles in degrees; diameters in arc seconds; distances in AU.
struct BodyTable {
  std::array<std::string, kBodyRows> bodyNames;
  std::array<double, kBodyRows> bodyRightAscensions{};  // [0, 2pi)
  std::array<double, kBodyRows> bodyDeclinations{};
  std::array<double, kPlanetRows> planetDistances{};    // from the earth
  std::array<double, kPlanetRows> planetHourAngles{};   // local, not reduced
  std::array<double, kPlanetRows> planetElongations{};  // from the sun, 0..180
  std::array<double, kPlanetRows> planetPhaseAngles{};  // sun-planet-earth, 0..180
  std::array<double, kPlanetRows> planetPhases{};       // illuminated fraction 0..1
  std::array<double, kPlanetRows> planetMagnitudes{};
  std::array<double, kBodyRows> bodyAzimuths{};   // from north through east, (0, 360]
  std::array<double, kBodyRows> bodyAltitudes{};  // refraction included
  std::array<double, kPlanetRows> planetEquatorialDiameters{};
  std::array<double, kPlanetRows> planetPolarDiameters{};
  std::array<double, kPlanetRows> planetMeanDiameters{};  // the size of the drawn disc
  // -1 when the planet's row holds the last computation's values; 0 when that computation
  // failed or computed nothing (the row then keeps older values, which readers skip).
  std::array<std::int16_t, kPlanetRows> planetRowValid{};
};

}  // namespace bq
