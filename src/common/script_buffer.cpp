/*
 * Keeps the script buffer in programState().script together with a running size of the saved file,
 * so that each recorded group is checked against maxScriptBytes before any of it is appended.
 * RecordScriptLines checks that the group and the two lines ending a recording both fit, which
 * keeps room for AppendRecordingEnd. Once a group does not fit, recordingFull becomes -1 and later
 * groups are refused until ClearScriptBuffer resets it.
 */
#include "common/script_buffer.h"

#include <utility>

#include "common/call_hook.h"
#include "common/program_state.h"

namespace bq {
namespace {

const std::vector<std::string>& RecordingEnd() {
  static const std::vector<std::string> lines{"[Toolbar]", "stop_timelapse"};
  return lines;
}

// Whether `lines` and then `reserved` fit in the saved script.
bool Fit(const std::vector<std::string>& lines, const std::vector<std::string>& reserved) {
  const ScriptState& script = programState().script;
  // A copy, so the trial lines leave the buffer's own count unchanged.
  SavedScriptSize size = script.savedSize;
  for (const std::string& line : lines) size.addLine(line);
  for (const std::string& line : reserved) size.addLine(line);
  return size.bytes(RecordingSavedInWindows1255()) <= script.maxScriptBytes;
}

RecordingFullHandler& FullHandler() {
  static RecordingFullHandler handler;
  return handler;
}

}  // namespace

void ClearScriptBuffer() {
  ScriptState& script = programState().script;
  script.numScriptLines = 0;
  script.scriptLines = ScriptLines{""};  // the memory of a large script goes back at once
  script.savedSize = SavedScriptSize();
  script.recordingFull = 0;
}

void AppendScriptLine(std::string_view text) {
  ScriptState& script = programState().script;
  script.savedSize.addLine(text);
  ++script.numScriptLines;
  // Dropping to numScriptLines - 1 removes the empty trailing slot. For example, two lines are
  // held as three elements: resize(2) drops the slot, then the new line and a fresh slot make
  // four.
  script.scriptLines.resize(static_cast<std::size_t>(script.numScriptLines) - 1);
  script.scriptLines.push_back(text);
  script.scriptLines.push_back({});  // the empty slot after the last line
}

bool RecordingSavedInWindows1255() {
  const ScriptState& script = programState().script;
  return script.addToScriptMode && script.scriptInWindows1255;
}

bool RoomForRecordingEnd() { return Fit({}, RecordingEnd()); }

bool RecordScriptLines(std::vector<std::string> lines) {
  ScriptState& script = programState().script;
  if (!script.recordingScript || script.recordingFull) return false;
  if (!Fit(lines, RecordingEnd())) {
    script.recordingFull = -1;
    CallHook(FullHandler(), lines);
    return false;
  }
  for (const std::string& line : lines) AppendScriptLine(line);
  return true;
}

void AppendRecordingEnd() {
  if (!RoomForRecordingEnd()) return;
  for (const std::string& line : RecordingEnd()) AppendScriptLine(line);
}

void SetRecordingFullHandler(RecordingFullHandler handler) {
  FullHandler() = std::move(handler);
}

}  // namespace bq
