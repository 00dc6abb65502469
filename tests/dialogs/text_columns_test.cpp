#include "dialogs/text_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace bq {
namespace {

// A character a column, whatever its bytes; a combining mark in the column of its character.
TEST(TextColumns, ACharacterIsAColumnWithTheMarksOnIt) {
  const struct {
    const char* what;
    std::string text;
    std::size_t columns;
    std::size_t endOfTwo;  // bytes
  } cases[] = {
      {"ASCII", "Adar", 4, 2},
      {"Greek, two bytes each", "\u03b1\u03b2\u03b3", 3, 4},
      {"Chinese, three bytes each", "\u4e2d\u6587\u5b57", 3, 6},
      {"beyond the BMP, four bytes each", "\U0001d538\U0001d539\U0001d53b", 3, 8},
      {"an accent on each letter", "e\u0301a\u0301i\u0301", 3, 6},
      {"two points on a Hebrew letter", "\u05e9\u05c1\u05bc\u05d1", 2, 8},
      {"a byte that begins no character", "a\x80" "b", 3, 2},
      {"empty", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ColumnCount(c.text), c.columns);
    EXPECT_EQ(ColumnsEnd(c.text, 2), c.endOfTwo);
    EXPECT_EQ(ColumnsEnd(c.text, 10), c.text.size());
  }
}

}  // namespace
}  // namespace bq
