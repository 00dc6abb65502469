// The Hebrew code page Windows-1255: its characters (as the code page's published table gives
// them), and every byte read and written back as it was.
#include "common/windows_1255.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

TEST(Windows1255Test, BytesAreTheCodePagesCharacters) {
  const struct {
    const char* name;
    std::string bytes, text;
  } cases[] = {
      {"ASCII", "Look west", "Look west"},
      {"alef and tav", "\xE0\xFA", "\u05D0\u05EA"},
      {"shalom", "\xF9\xEC\xE5\xED", "\u05E9\u05DC\u05D5\u05DD"},
      {"new sheqel sign", "\xA4", "\u20AA"},
      {"euro sign", "\x80", "\u20AC"},
      {"multiplication sign", "\xAA", "\u00D7"},
      {"point sheva and qamats", "\xC0\xC8", "\u05B0\u05B8"},
      {"yiddish double vav", "\xD4", "\u05F0"},
      {"gershayim", "\xD8", "\u05F4"},
      {"left-to-right and right-to-left marks", "\xFD\xFE", "\u200E\u200F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Windows1255ToUtf8(c.bytes), c.text);
    EXPECT_EQ(Utf8ToWindows1255(c.text), c.bytes);
  }
}

// The bytes the code page leaves undefined are characters that are written back as the same
// bytes: control characters from 80 to 9F, private-use characters above.
TEST(Windows1255Test, UndefinedBytesAreKept) {
  EXPECT_EQ(Windows1255ToUtf8("\x81\x9F"), "\u0081\u009F");
  EXPECT_EQ(Windows1255ToUtf8("\xCA\xD9\xFF"), "\uF7CA\uF7D9\uF7FF");
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  const std::string text = Windows1255ToUtf8(every);
  EXPECT_EQ(Utf8ToWindows1255(text), every);
}

TEST(Windows1255Test, TextsOutsideTheCodePageHaveNoBytes) {
  EXPECT_EQ(Utf8ToWindows1255("\u05E9\u03A9"), std::nullopt);  // a Greek omega
  EXPECT_EQ(Utf8ToWindows1255("\U0001F319"), std::nullopt);    // a crescent moon, 4 bytes
  EXPECT_EQ(Utf8ToWindows1255("\uFFFD"), std::nullopt);
  EXPECT_EQ(Utf8ToWindows1255("\xF9\xEC"), std::nullopt);  // not UTF-8
}

}  // namespace
}  // namespace bq
