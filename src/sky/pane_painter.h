#pragma once
// What the HUD hands to the painting of a place's pane and what it gets back: where the sun
// and the moon fall on the sky canvas and the crescent's tilt. The pane painting itself is
// passed in as a function, so the discs can be drawn over any pane.
#include <cstdint>
#include <functional>

namespace bq {

class TwipsCanvas;

// Angles in degrees, azimuths from north through east; the moon's "later" place is 15 minutes
// after the instant.
struct SkyPanelInputs {
  double sunAltitude = 0, moonAltitude = 0;  // apparent
  double sunAzimuth = 0, moonAzimuth = 0;
  double laterMoonAzimuth = 0, laterMoonAltitude = 0;
  double siderealTime = 0;  // local, hours
  double dayOfYear = 1;     // of the displayed civil date
  std::int16_t daysInYear = 365;
  std::int16_t place = 1;  // 1 first place (lower pane), 2 second place (upper pane)
};

// The painting's outputs. The flags are only ever set by the painting, never cleared: the
// caller starts them at 0.
struct SkyPanelPoints {
  double crescentTilt = 0;  // radians
  std::int32_t sunX = 0, sunY = 0, moonX = 0, moonY = 0;  // twips on the canvas
  std::int16_t sunOutside = 0, moonOutside = 0;           // -1 outside the pane
};

// Paints a place's pane on the canvas and fills the points (the sky panel's `Grids`).
using PanePainter =
    std::function<void(TwipsCanvas&, const SkyPanelInputs&, SkyPanelPoints&)>;

}  // namespace bq
