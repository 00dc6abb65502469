#pragma once
// Appending to the script being recorded (the buffer in module1().script).
#include <string>

namespace bq {

// Adds `text` as the next line of the script buffer: numScriptLines grows by one and line n
// (counted from 1) is element n - 1 of scriptLines, which keeps one empty slot after it.
void AppendScriptLine(const std::string& text);

}  // namespace bq
