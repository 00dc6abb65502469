#pragma once
// The character columns of a UTF-8 line set in a font whose characters all have one advance: a
// character is one column however many bytes it takes, and the marks that combine with it
// (accents, points) stand in its column; a byte that begins no character prints as one
// replacement mark, a column of its own.
#include <cstddef>
#include <string_view>

namespace bq {

// How many columns `text` takes.
std::size_t ColumnCount(std::string_view text);

// The byte index where the first `columns` columns of `text` end, at most its size: a cut there
// never splits a character nor parts it from its marks.
std::size_t ColumnsEnd(std::string_view text, std::size_t columns);

}  // namespace bq
