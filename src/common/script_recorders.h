#pragma once
// Recorders that append the dialogs' blocks to the script being recorded.
#include <string>

namespace bq {

// Appends one line to module1().script: numScriptLines grows by one and the line becomes
// line numScriptLines (element numScriptLines - 1), the buffer keeping one empty slot after it.
void AppendScriptLine(const std::string& line);

// "[TimeLapse]" and the years, days, hours, minutes and seconds of the time-lapse fields.
void RecordTimeLapse();

// "[Locations]", both place names, the first place's longitude, latitude, height and zone,
// the second place's four, and the daylight-saving flag. Numbers carry a leading blank
// unless negative.
void RecordLocations();

}  // namespace bq
