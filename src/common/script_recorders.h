#pragma once
// Recorders that append the dialogs' blocks to the script being recorded, each block whole
// or, when the recording is full, not at all (RecordScriptLines).
#include "common/script_buffer.h"

namespace bq {

// "[TimeLapse]" and the years, days, hours, minutes and seconds of the time-lapse fields.
void RecordTimeLapse();

// "[View]" and six values: both places' view azimuths, their view codes, their view
// altitudes (whole degrees), each with a leading blank unless negative.
void RecordView();

// "[Toolbar]", "[orientations]" and the six values of "[View]": a turn, tilt or drag of a
// place's view.
void RecordOrients();

// "[Locations]", both place names, the first place's longitude, latitude, height and zone,
// the second place's four, and the daylight-saving flag. Numbers carry a leading blank
// unless negative.
void RecordLocations();

}  // namespace bq
