#pragma once
// Where the words of a printed line stand: each run of non-blank characters at its character
// column, or, where the text before it is drawn wider than its columns (characters a font sets
// wide, or points and accents that widen their letters), one column after that text, so that
// no word is drawn over another.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace bq {

// How many columns a word takes as drawn (a fraction where it ends within one).
using WordColumns = std::function<double(std::string_view word)>;

struct PlacedWord {
  std::size_t start = 0, end = 0;  // bytes of the line
  double column = 0;               // where it begins, from 0
  double columns = 0;              // how many it takes
};

// The words of `line`, in order, placed as above; `columnsOf` measures them.
std::vector<PlacedWord> PlaceWords(std::string_view line, const WordColumns& columnsOf);

// How many columns `line` takes as printed: to the end of its last word.
double PrintedColumns(std::string_view line, const WordColumns& columnsOf);

}  // namespace bq
