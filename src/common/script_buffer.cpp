#include "common/script_buffer.h"

#include "common/module1.h"

namespace bq {

void AppendScriptLine(const std::string& text) {
  ScriptState& script = module1().script;
  ++script.numScriptLines;
  script.scriptLines.resize(static_cast<std::size_t>(script.numScriptLines) + 1);
  script.scriptLines[static_cast<std::size_t>(script.numScriptLines) - 1] = text;
}

}  // namespace bq
