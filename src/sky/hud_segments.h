#pragma once
// The needles and bars of a place's two HUD instruments, in twips inside the HUD pictures.
#include "common/body_table.h"
#include "common/hud_line_points.h"
#include "common/program_state.h"
#include "sky/hud_inputs.h"

namespace bq {

// The compass needle for an azimuth A (degrees from north through east): from the pivot
// (450, 497) to (450 + 350 sin A, 497 - 350 cos A).
HudSegment AzimuthNeedle(double azimuth);

// The artificial horizon's bar for an altitude h (degrees): horizontal from
// (1100, 497 - 350 sin h) to (1800, 497 - 350 sin h).
HudSegment AltitudeBar(double altitude);

// The five segments of the place whose view is `view` (order of HudSegmentIndex). The moon
// instrument shows the followed planet or zodiac sign from `bodies` while the view follows
// one; the viewing-azimuth needle shows the moon's (or the followed body's) azimuth while the
// view is fixed on the moon, else the fixed viewing azimuth. A followed body index outside
// 0..18 raises ProgramError 9.
HudPlaceSegments PlaceHudSegments(const HudInputs& in, const PlaceView& view,
                                  const BodyTable& bodies);

}  // namespace bq
