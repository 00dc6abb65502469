#pragma once
// The ranges a place's numbers and its view must lie in, wherever they come from: the places
// window, the orientation file, the GPS receiver and a played script refuse anything outside them.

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

// A place's view, as the orientation window and the view buttons set it.
inline constexpr ValueRange kViewAzimuthRange{0, 360};    // whole degrees, as the compass gives
inline constexpr ValueRange kViewAltitudeRange{-90, 90};  // whole degrees, as the tilt stops
// A view code: 0 moon, 1 sun, 2 fixed azimuth, -(k + 2) for body k = 0..18 (never -1).
constexpr bool IsViewCode(int code) {
  return (code >= 0 && code <= 2) || (code >= -20 && code <= -2);
}

// The most characters (UTF-16 units) a place name may hold: the places window's name box
// takes no more, and the search files refuse a longer one.
inline constexpr int kPlaceNameMaxLength = 255;

}  // namespace bq
