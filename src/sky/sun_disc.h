#pragma once
// The sun's disc: its colour by altitude and, with the oblateness preference, its flattening
// by the refraction of its upper and lower limbs.
#include <QColor>
#include <cstdint>

namespace bq {

class TwipsCanvas;

// One solar semidiameter (959.63 arc seconds) in degrees.
inline constexpr double kSunSemidiameter = 0.266563888888888878;

struct SunDiscLook {
  QColor colour;           // outline and fill
  float flattening = 1;    // vertical radius / horizontal radius, at most 1
  bool whiteCore = false;  // a white disc of 0.75 the radius, same flattening, on top
};

// The look for the sun's refracted altitude h (degrees). Circular (`oblateness` 0): red
// (128, 0, 0) below one semidiameter, yellow (255, 255, 0) up to 3 degrees, yellow with the
// white core from 3 on. Flattened (`oblateness` not 0): each limb h ± semidiameter refracted
// by the method in force, the ratio of their distance to the diameter capped at 1; red only
// below minus one semidiameter (the upper limb under the horizon), otherwise as circular.
SunDiscLook SunDiscFor(double altitude, std::int16_t oblateness);

// Draws the sun's disc centred at (x, y) (twips on the canvas) with the horizontal radius
// `sunRadiusTwips` and the look of SunDiscFor for the preferences in force, each disc filled
// in its own colour (the caller sets the fill style solid). An error ends the drawing with
// the message "... in procedure DrawSunSphere of Module Module1", also while a script plays.
void DrawSunSphere(TwipsCanvas& canvas, std::int32_t x, std::int32_t y, double altitude);

}  // namespace bq
