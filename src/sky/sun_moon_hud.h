#pragma once
// DrawSunMoonHUD: everything one place shows for the displayed instant besides its sky pane:
// the needles and bars of its sun and moon HUDs, the sun's disc, the moon's disc with its
// lit part or eclipse shade, and for the second place the two places' name labels.
#include <array>

#include "sky/hud_inputs.h"
#include "sky/pane_painter.h"

class QLabel;

namespace bq {

class HudLine;
class PanelStatusBar;

// The controls the HUD writes; all must be set.
struct HudControls {
  TwipsCanvas* canvas = nullptr;         // the sky canvas
  std::array<HudLine*, 10> lines{};      // lines 1 to 10 at 0 .. 9
  QLabel* secondPlaceLabel = nullptr;              // the second place's name label (upper pane)
  QLabel* firstPlaceLabel = nullptr;              // the first place's name label (lower pane)
  PanelStatusBar* firstMoonBar = nullptr;  // the first place's moon bar
  PanelStatusBar* secondMoonBar = nullptr;  // the second place's moon bar
};

// For place 1 or 2 (any other place: nothing happens): sets the place's five HUD segments in
// `hudLinePoints` and on its line controls; clears the canvas for the first place; has
// `paintPane` paint the place's pane and tell where the sun and the moon fall; draws the sun's
// disc (DrawSunSphere) and the moon's disc of radius sunRadiusTwips x moonDiameter /
// sunDiameter with its lit part unless an eclipse shades it; for the second place with its
// moon inside the pane writes both names into the name labels and the moon bars' panel 8.
// Leaves the canvas's fill style solid. An error ends the call with the message
// "... in procedure DrawSunMoonHUD of Module Module1", silent while a script plays.
void DrawSunMoonHUD(const HudInputs& in, const HudControls& controls,
                    const PanePainter& paintPane);

}  // namespace bq
