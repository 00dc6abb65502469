#pragma once
// Recording a script: the snapshot that opens every recording, the "[Display]" recorder, and
// the end of a recording with the offer to save it.
#include <string>
#include <vector>

namespace bq {

// "[Display]" and the 19 display values: the zoom box's text, then the preferences in their
// sign-column forms, the daylight display as "True" or "False".
void RecordDisplay();

// Asks twice, then empties the buffer and records the snapshot: "[Begin Script]" with the
// displayed date and time, the time lapse, display, view and places, the orrery while it is
// open, the window state and the screen resolution. A failure is reported and leaves the
// recording off (or stops a playing script).
void mnuRecordScripts();

// What the program does when a recording becomes full (SetRecordingFullHandler): at the next
// turn of the event loop, out of the handler whose block did not fit, it says so (and that a
// comment was not recorded, when `notRecorded` is a "[Comments]" block) and ends the recording
// as StopRecording does, with the offer to save what was recorded.
void EndFullRecordingSoon(const std::vector<std::string>& notRecorded);

// The recording branch of mnuStopScripts: appends "[Toolbar]", "stop_timelapse", ends the
// recording and, when the record button shows pressed, offers to save the buffer as a script
// file (asking before it writes over a file).
void StopRecording();

}  // namespace bq
