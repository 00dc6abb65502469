/*
 * Places a line's blank-separated words at their character columns, each pushed past the drawn end
 * of the one before, and measures a line to the end of its last word.
 */
#include "dialogs/printed_words.h"

#include <algorithm>

#include "dialogs/text_columns.h"

namespace bq {

std::vector<PlacedWord> PlaceWords(std::string_view line, const WordColumns& columnsOf) {
  std::vector<PlacedWord> words;
  double reached = 0;  // where the last word drawn ends, and a blank after it
  for (std::size_t start = line.find_first_not_of(' '); start != std::string_view::npos;) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    // With "ab c" and "ab" drawn 2.5 wide, reached is 3.5, so "c" starts at max(3, 3.5) = 3.5, not
    // 3.
    const double column =
        std::max(double(ColumnCount(line.substr(0, start))), words.empty() ? 0 : reached);
    const double columns = columnsOf(line.substr(start, end - start));
    words.push_back({start, end, column, columns});
    reached = column + columns + 1;
    start = line.find_first_not_of(' ', end);
  }
  return words;
}

double PrintedColumns(std::string_view line, const WordColumns& columnsOf) {
  const std::vector<PlacedWord> words = PlaceWords(line, columnsOf);
  // A blank or empty line measures 0.
  return words.empty() ? 0 : words.back().column + words.back().columns;
}

}  // namespace bq
