// UTF-8 texts cut for messages and the byte-order mark before a file's first line.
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
  EXPECT_EQ(RecordFileLines("\xEF\xBB\xBFone\r\ntwo"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(RecordFileLines("one\r\n\xEF\xBB\xBFtwo\r\n"),
            (std::vector<std::string>{"one", "\xEF\xBB\xBFtwo"}));
}

}  // namespace
}  // namespace bq
