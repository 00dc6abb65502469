#pragma once
// The painting of a place's pane as the HUD calls it: given the sky panel's inputs, it paints
// and tells where the sun and the moon fall and the crescent's tilt. It is passed in as a
// function, so the discs can be drawn over any pane (the program passes Grids).
#include <functional>

#include "sky/sky_panel.h"

namespace bq {

class TwipsCanvas;

using PanePainter =
    std::function<void(TwipsCanvas&, const SkyPanelInputs&, SkyPanelPoints&)>;

}  // namespace bq
