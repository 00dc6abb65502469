#include "common/script_buffer.h"

#include "common/module1.h"

namespace bq {

void AppendScriptLine(const std::string& text) {
  ScriptState& script = module1().script;
  ++script.numScriptLines;
  script.scriptLines.resize(static_cast<std::size_t>(script.numScriptLines) + 1);
  script.scriptLines[static_cast<std::size_t>(script.numScriptLines) - 1] = text;
}

bool RecordScriptLines(std::initializer_list<std::string> lines) {
  if (!module1().script.recordingScript) return false;
  for (const std::string& line : lines) AppendScriptLine(line);
  return true;
}

}  // namespace bq
