#include "common/script_buffer.h"

#include <utility>

#include "common/program_state.h"

namespace bq {

void AppendScriptLine(std::string text) {
  ScriptState& script = programState().script;
  ++script.numScriptLines;
  script.scriptLines.resize(static_cast<std::size_t>(script.numScriptLines) + 1);
  script.scriptLines[static_cast<std::size_t>(script.numScriptLines) - 1] = std::move(text);
}

bool RecordScriptLines(std::initializer_list<std::string> lines) {
  if (!programState().script.recordingScript) return false;
  for (const std::string& line : lines) AppendScriptLine(line);
  return true;
}

}  // namespace bq
