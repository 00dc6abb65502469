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

std::uintmax_t SavedBytes(const std::vector<std::string>& lines) {
  std::uintmax_t bytes = 0;
  for (const std::string& line : lines) bytes += SavedLineBytes(line);
  return bytes;
}

// Whether `lines` fit in the saved script with `reserved` bytes left over.
bool Fit(const std::vector<std::string>& lines, std::uintmax_t reserved) {
  const ScriptState& script = programState().script;
  return script.scriptFileBytes + SavedBytes(lines) + reserved <= script.maxScriptBytes;
}

std::function<void()>& RecordingFullHandler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void ClearScriptBuffer() {
  ScriptState& script = programState().script;
  script.numScriptLines = 0;
  script.scriptLines = ScriptLines{""};  // the memory of a large script goes back at once
  script.scriptFileBytes = SavedLineBytes(kScriptSignature);
  script.recordingFull = 0;
}

void AppendScriptLine(std::string_view text) {
  ScriptState& script = programState().script;
  script.scriptFileBytes += SavedLineBytes(text);
  ++script.numScriptLines;
  script.scriptLines.resize(static_cast<std::size_t>(script.numScriptLines) - 1);
  script.scriptLines.push_back(text);
  script.scriptLines.push_back({});  // the empty slot after the last line
}

bool RecordScriptLines(std::vector<std::string> lines) {
  ScriptState& script = programState().script;
  if (!script.recordingScript || script.recordingFull) return false;
  if (!Fit(lines, SavedBytes(RecordingEnd()))) {
    script.recordingFull = -1;
    CallHook(RecordingFullHandler());
    return false;
  }
  for (const std::string& line : lines) AppendScriptLine(line);
  return true;
}

void AppendRecordingEnd() {
  if (!Fit(RecordingEnd(), 0)) return;
  for (const std::string& line : RecordingEnd()) AppendScriptLine(line);
}

void SetRecordingFullHandler(std::function<void()> handler) {
  RecordingFullHandler() = std::move(handler);
}

}  // namespace bq
