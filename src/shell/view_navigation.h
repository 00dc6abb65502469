#pragma once
// Turning a place's view: the rotate and tilt buttons (5 degrees a click) and dragging the
// sky with the mouse. Views hold whole degrees: azimuth 0 to 360 (360 stays 360), altitude
// of the pane's lower edge -90 to 90.
#include "common/program_state.h"

namespace bq {

// The rotate and tilt buttons' step, in degrees.
inline constexpr int kViewStep = 5;

// Adds `degrees` to the view azimuth; a result below 0 gets 360 added and one above 360
// loses 360, silently (355 + 5 gives 360, 360 + 5 gives 5).
void TurnView(PlaceView& view, int degrees);
// Adds `degrees` to the view altitude, held within -90 .. 90; returns whether it met the
// limit (the computer then beeps), also when it stood there already.
bool TiltView(PlaceView& view, int degrees);

// The place (0 first, 1 second) whose drag a mouse down at (x, y) twips starts, -1 for none:
// in split screen the upper pane drags the second place and the lower pane the first, in
// single screen the whole surface the first; edges included; only a place whose drag is
// allowed.
int PaneToDrag(const SkyPaneGeometry& panes, bool split, const std::array<PlaceView, 2>& views,
               int x, int y);

// One mouse move of place `place`'s drag by (dx, dy) whole twips: the sky follows the
// pointer (right lowers the azimuth, down raises the altitude) at the pane's degrees per
// twip. The fractions of a degree are carried over to the next move, so a slow drag turns
// the view; the view keeps whole degrees. An azimuth crossing 0 or 360 is brought back
// with a beep; the altitude stops at -90 and 90, with a beep for the second place only.
// A pane of no width or height leaves that direction alone. Returns the number of beeps.
int DragView(int place, const SkyPaneGeometry& panes, PlaceView& view, MouseDragState& drag,
             int dx, int dy);

}  // namespace bq
