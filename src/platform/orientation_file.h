#pragma once
// The orientation file "orient.sav" in the program folder: the last accepted settings
// (RecordedState) with both places, eleven CR LF lines of comma-separated fields.
#include <cstdint>

namespace bq {

inline constexpr const char* kOrientationFile = "orient.sav";

// Mode 0 writes the file afresh from programState().recorded and the live places, replacing the
// old file only once the new one is complete, and then keeps the places' names beside their
// coordinates in the settings store (KeepPlaceNames); mode 1 reads the file back into the same
// variables (names aside); other modes do nothing. Reading checks every field: a missing,
// unreadable or out-of-range field, or a search criterion the search window would refuse
// (SearchCellAccepted), ends the reading and is reported once
// (error 62, 13 or 380 "in procedure SaveOrient of Module Module1"); the fields read before it
// keep their new values, that one and the rest their previous ones. A file that cannot be
// replaced (FileReplacement) or opened is reported too (75 or 53).
void SaveOrient(std::int16_t mode);

}  // namespace bq
