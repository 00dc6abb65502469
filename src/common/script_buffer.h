#pragma once
// The script buffer (programState().script). Line n, counted from 1, is element n - 1; the
// buffer keeps one empty slot after the last line, so reading the line after the last one
// gives an empty text. The buffer keeps count of the bytes its lines take in the saved script,
// in the encoding the save will use, so that a recording ends before its file would pass
// maxScriptBytes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bq {

// No lines: the one empty slot, and the size of a file that holds only the signature.
void ClearScriptBuffer();

// Adds one line: numScriptLines grows by one and `text` becomes the last line.
void AppendScriptLine(std::string_view text);

// Whether the recording will be saved in Windows-1255 where its lines allow it: it extends,
// in add mode, a script read in that code page. Otherwise it is saved in UTF-8.
bool RecordingSavedInWindows1255();

// Whether the lines that end a recording still fit in the saved script (a script to be
// extended in add mode may already be too large for them).
bool RoomForRecordingEnd();

// Appends `lines` (a section, or a toolbar word and its values) to the script being recorded,
// all of them or, when the saved script would then pass maxScriptBytes (room for the lines
// that end a recording kept), none: the recording is then full and takes no more lines, and
// the handler set by SetRecordingFullHandler is called, once, with the lines not recorded.
// Returns whether it appended; false also while no script is recorded.
bool RecordScriptLines(std::vector<std::string> lines);

// Appends the lines that end every recording, "[Toolbar]" and "stop_timelapse". Room is kept
// for them (a script too large to take them is not extended in add mode); a buffer that has
// none is left as it is.
void AppendRecordingEnd();

// What is done when a recording becomes full (the program ends the recording); it is given
// the lines that did not fit.
using RecordingFullHandler = std::function<void(const std::vector<std::string>& notRecorded)>;
void SetRecordingFullHandler(RecordingFullHandler handler);

}  // namespace bq
