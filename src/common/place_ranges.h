#pragma once
// The ranges a place's numbers must lie in, wherever a place comes from: the places window,
// the orientation file, the GPS receiver and a played script refuse anything outside them.

namespace bq {

struct ValueRange {
  double low, high;
  // Whether `value` lies in the range, ends included; never for a NaN.
  bool holds(double value) const { return value >= low && value <= high; }
};

inline constexpr ValueRange kLongitudeRange{-180, 180};  // degrees, east positive
inline constexpr ValueRange kLatitudeRange{-90, 90};     // degrees, north positive
inline constexpr ValueRange kHeightRange{-1000, 100000};  // metres
inline constexpr ValueRange kZoneRange{-14, 14};          // hours east of Greenwich

// The most characters (UTF-16 units) a place name may hold: the places window's name box
// takes no more, and the search files refuse a longer one.
inline constexpr int kPlaceNameMaxLength = 255;

}  // namespace bq
