#pragma once
// The "[DateTime]" block of a recorded script.

namespace bq {

// Appends "[DateTime]", displayedDate, displayedTime and daylightSaving ("-1" or "0") to the
// script being recorded (RecordScriptLines). Touches no window.
void RecordTimes();

}  // namespace bq
