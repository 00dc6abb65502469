#pragma once
// The bodies a place's view can follow, k = 0 to 18: the planets Mercury to Neptune, then the
// zodiac signs in the order of the shared name tables.
#include <cstdint>
#include <string>
#include <vector>

namespace bq {

inline constexpr int kFollowableBodies = 19;

// View codes of PlaceView: centred on the moon, on the sun, on the fixed azimuth and
// altitude; following body k is ViewCodeOfBody(k).
inline constexpr std::int16_t kViewOnMoon = 0;
inline constexpr std::int16_t kViewOnSun = 1;
inline constexpr std::int16_t kViewFixedAzimuth = 2;

// -(k + 2), for k 0..18: -2 to -20.
std::int16_t ViewCodeOfBody(int k);

// The 19 names in list order: Latin, or the Hebrew transliterations when `hebrew`.
std::vector<std::string> FollowableBodyNames(bool hebrew);

}  // namespace bq
