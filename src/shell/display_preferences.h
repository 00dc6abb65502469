#pragma once
// Bringing the main window into line with the preferences and the places' view codes.
#include <QDateTime>

#include "dialogs/display_applier.h"

namespace bq {

// At start-up with the "StartUp" preference 1, the displayed instant becomes the computer's
// clock `computerNow` (its local wall-clock reading) in the first place's standard time; then
// the zoom, split screen, grids, orbits and HUDs follow the preferences (a menu item is
// clicked only where its tick differs), the derived flags are set, a changed calculation
// method refreshes the display, and a recorded script gets the "[Display]" block.
// Runs no recompute-and-show cycle of its own.
void RenewDisplay(DisplayApplier& window,
                  const QDateTime& computerNow = QDateTime::currentDateTime());

// As RenewDisplay without the computer's clock, leaving the split screen alone while the
// orrery is open, and ending with the recompute-and-show cycle.
void ApplyPreferences(DisplayApplier& window);

// Applies each place's view code (PlaceView::viewMode): 0 moon, 1 sun, 2 fixed azimuth and
// altitude, -(k + 2) following body k (0..18); any other code changes nothing.
void RenewOrient(DisplayApplier& window);

}  // namespace bq
