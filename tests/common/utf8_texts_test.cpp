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

// Well-formed UTF-8 as RFC 3629 defines it (its table of well-formed byte sequences).
TEST(Utf8TextsTest, OnlyWellFormedSequencesAreValid) {
  const struct {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ASCII with a NUL", std::string("a\0b", 3), true},
      {"U+0080", "\xC2\x80", true},
      {"overlong NUL", "\xC0\x80", false},
      {"overlong U+007F", "\xC1\xBF", false},
      {"U+0800", "\xE0\xA0\x80", true},
      {"overlong U+0000 in three bytes", "\xE0\x80\x80", false},
      {"U+D7FF", "\xED\x9F\xBF", true},
      {"surrogate U+D800", "\xED\xA0\x80", false},
      {"noncharacter U+FFFE", "\xEF\xBF\xBE", true},
      {"U+10000", "\xF0\x90\x80\x80", true},
      {"overlong in four bytes", "\xF0\x80\x80\x80", false},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte F5", "\xF5\x80\x80\x80", false},
      {"lone continuation byte", "a\x80", false},
      {"lead byte at the end", "a\xC2", false},
      {"lead byte before ASCII", "\xE0\xA0" "a", false},
      {"FF", "\xFF", false},
      {"Windows-1255 letters", "\xF9\xEC\xE5\xED", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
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
