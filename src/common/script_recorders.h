#pragma once
// Recorders that append the dialogs' blocks to the script being recorded.
#include "common/script_buffer.h"

namespace bq {

// "[TimeLapse]" and the years, days, hours, minutes and seconds of the time-lapse fields.
void RecordTimeLapse();

// "[Locations]", both place names, the first place's longitude, latitude, height and zone,
// the second place's four, and the daylight-saving flag. Numbers carry a leading blank
// unless negative.
void RecordLocations();

}  // namespace bq
