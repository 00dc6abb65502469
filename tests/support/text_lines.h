#pragma once
// Lines that printout and file tests build their expectations from.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace bq::test {

// "line 1" to "line `count`".
inline std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// `fields` placed at their 1-based columns: blanks up to each column, then its text.
inline std::string AtColumns(const std::vector<std::pair<std::size_t, std::string>>& fields) {
  std::string line;
  for (const auto& [column, text] : fields) {
    line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

}  // namespace bq::test
