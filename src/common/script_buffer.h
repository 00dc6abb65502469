#pragma once
// The script buffer (programState().script). Line n, counted from 1, is element n - 1; the
// buffer keeps one empty slot after the last line, so reading the line after the last one
// gives an empty text. The buffer keeps count of the bytes its lines take in a saved script,
// so that a recording ends before its file would pass maxScriptBytes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bq {

// No lines: the one empty slot, and the size of a file that holds only the signature.
void ClearScriptBuffer();

// Adds one line: numScriptLines grows by one and `text` becomes the last line.
void AppendScriptLine(std::string_view text);

// Appends `lines` (a section, or a toolbar word and its values) to the script being recorded,
// all of them or, when the saved script would then pass maxScriptBytes (room for the lines
// that end a recording kept), none: the recording is then full and takes no more lines, and
// the handler set by SetRecordingFullHandler is called, once. Returns whether it appended;
// false also while no script is recorded.
bool RecordScriptLines(std::vector<std::string> lines);

// Appends the lines that end every recording, "[Toolbar]" and "stop_timelapse". Room is kept
// for them, unless a script extended in add mode was already too large to take them.
void AppendRecordingEnd();

// What is done when a recording becomes full (the program ends the recording).
void SetRecordingFullHandler(std::function<void()> handler);

}  // namespace bq
