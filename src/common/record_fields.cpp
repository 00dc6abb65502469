/*
 * Splits record lines into comma-separated fields and quotes texts for writing, while
 * RecordFileLines copies each line that ForEachFileLine yields into its own string.
 */
#include "common/record_fields.h"

#include <algorithm>
#include <utility>

namespace bq {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      field = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? line.size() : close + 1;
      // Any text between the closing quote and the next comma is dropped, and an unclosed quote
      // takes the rest of the line.
      i = std::min(line.find(',', i), line.size());
    } else {
      const std::size_t comma = std::min(line.find(',', i), line.size());
      field = line.substr(i, comma - i);
      field.erase(field.find_last_not_of(" \t") + 1);
      i = comma;
    }
    fields.push_back(field);
    if (i >= line.size()) return fields;
    // A trailing comma leaves i at the end, so the next pass pushes one empty last field: "a,"
    // gives two fields.
    ++i;  // past the comma
  }
}

std::string QuotedField(const std::string& text) { return "\"" + text + "\""; }

std::vector<std::string> RecordFileLines(const std::string& file) {
  std::vector<std::string> lines;
  ForEachFileLine(file, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace bq
