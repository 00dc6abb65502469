#pragma once
// Appending to the script buffer (programState().script). Line n, counted from 1, is element n - 1;
// the buffer keeps one empty slot after the last line, so reading the line after the last one
// gives an empty text.
#include <initializer_list>
#include <string>

namespace bq {

// Adds one line: numScriptLines grows by one and `text` becomes the last line.
void AppendScriptLine(std::string text);

// Appends the lines only while a script is being recorded; returns whether it did.
bool RecordScriptLines(std::initializer_list<std::string> lines);

}  // namespace bq
