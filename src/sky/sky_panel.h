#pragma once
// The painting of one place's pane of the sky canvas: sky colour, ground, azimuth/altitude
// grid with labels and compass points, daily paths, the crescent's tilt, then the
// constellation figures and planet markers; and where the sun and the moon fall.
#include <QString>
#include <cstdint>

#include "sky/panel_frame.h"

namespace bq {

class TwipsCanvas;

// What the painting of a pane is given (angles in degrees, azimuths from north through
// east; the moon's "later" place is 15 minutes after the instant).
struct SkyPanelInputs {
  double sunAltitude = 0, moonAltitude = 0;  // apparent
  double sunAzimuth = 0, moonAzimuth = 0;
  double laterMoonAzimuth = 0, laterMoonAltitude = 0;
  double siderealTime = 0;  // local, hours
  double dayOfYear = 1;     // of the displayed civil date
  std::int16_t daysInYear = 365;
  std::int16_t place = 1;  // 1 first place (lower pane), 2 second place (upper pane)
};

// What the painting returns. The flags are only ever set here, never cleared: the caller
// starts them at 0.
struct SkyPanelPoints {
  double crescentTilt = 0;  // radians
  std::int32_t sunX = 0, sunY = 0, moonX = 0, moonY = 0;  // twips on the canvas
  std::int16_t sunOutside = 0, moonOutside = 0;           // -1 outside the pane
};

// Paints the pane of `in.place` on `canvas` over what it holds, centred by the place's view
// (the moon, the sun, a followed planet or zodiac sign from the body table, or the fixed
// azimuth and altitude), with the grid when the place's grid menu item is checked. A second
// place that follows a body not yet placed (centre exactly 0, 0) is painted a second time
// once the first painting has placed it. A run-time error (such as a followed body index
// outside 0..18) shows "... in procedure Grids of Module Module1" and ends the call.
void Grids(TwipsCanvas& canvas, const SkyPanelInputs& in, SkyPanelPoints& out);

// Paints the pane of `in.place` for the view centre (degrees) and fills `out`; `gridOn` is 1
// for the grid, 0 without. Errors end the painting with "... in procedure Axis of Module Module1"
// (silent while the program starts up), the canvas's fill style and colour put
// back; outputs set before the error keep their values.
void Axis(TwipsCanvas& canvas, double centreAzimuth, double centreAltitude, int gridOn,
          const SkyPanelInputs& in, SkyPanelPoints& out);

// An azimuth or altitude label: at least one and at most two decimals ("10.0", "-0.97",
// "10.59"), C locale.
QString GridLabel(double degrees);

}  // namespace bq
