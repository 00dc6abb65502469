// UTF-8 texts cut for messages and at characters, and the byte-order mark before a file's
// first line.
#include "common/utf8_texts.h"

#include <gtest/gtest.h>

#include "common/record_fields.h"

namespace bq {
namespace {

TEST(Utf8TextsTest, ALongTextIsCutAfterWholeCharactersAndMarked) {
  const std::string shalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // four Hebrew letters
  const struct {
    std::string text;
    int max;
    std::string shown;
  } cases[] = {
      {"abc", 3, "abc"},
      {"abcd", 3, "abc\u2026"},
      {"", 0, ""},
      {shalom, 4, shalom},
      {shalom + "x", 2, "\xD7\xA9\xD7\x9C\u2026"},  // never inside a letter's two bytes
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenedText(c.text, c.max), c.shown) << c.text;
}

TEST(Utf8TextsTest, OneByteOrderMarkBeforeTheFirstLineIsDropped) {
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFsignature"), "signature");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

// The lines of a decoded text keep every character: the mark was the decoder's to drop once,
// and a U+FEFF left at the start is part of the text.
TEST(Utf8TextsTest, LinesKeepAUPlusFeffWhereverItStands) {
  EXPECT_EQ(RecordFileLines("\xEF\xBB\xBFone\r\ntwo"),
            (std::vector<std::string>{"\xEF\xBB\xBFone", "two"}));
  EXPECT_EQ(RecordFileLines("one\r\n\xEF\xBB\xBFtwo\r\n"),
            (std::vector<std::string>{"one", "\xEF\xBB\xBFtwo"}));
}

TEST(Utf8TextsTest, CharactersOnwardStepsOverWholeCharacters) {
  const std::string text = "a\xC2\xA0" "b\xE2\x80\x8F" "c";  // a, no-break space, b, RLM, c
  const struct {
    std::size_t at, characters, index;
  } cases[] = {
      {0, 0, 0}, {0, 1, 1}, {0, 2, 3}, {0, 3, 4}, {0, 4, 7}, {0, 5, 8},
      {0, 9, 8},   // not past the end
      {3, 2, 7},   // from a character in the middle
      {12, 1, 8},  // from past the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(CharactersOnward(text, c.at, c.characters), c.index) << c.at << "+" << c.characters;
}

}  // namespace
}  // namespace bq
