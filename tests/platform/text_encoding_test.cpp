// Files' bytes as texts and back: UTF-8 or the Hebrew code page Windows-1255, and the one
// byte-order mark that a UTF-8 file may begin with.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QStringDecoder>
#include <QString>

#include "common/place_name_check.h"
#include "common/place_ranges.h"

namespace bq {
namespace {

const std::string kMark = "\xEF\xBB\xBF";
// "שלום" ("shalom") in Windows-1255 and in UTF-8.
const std::string kShalom1255 = "\xF9\xEC\xE5\xED";
const std::string kShalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
// The bytes EF BB BF read as Windows-1255 letters: "ן»¿".
const std::string kMarkLetters = "\xD7\x9F\xC2\xBB\xC2\xBF";

TEST(TextEncodingTest, OneMarkIsDroppedOnlyAtTheStartOfUtf8AndEverySavedTextReadsBack) {
  const struct {
    const char* name;
    std::string bytes, text;
    TextEncoding encoding;
    std::string saved;  // EncodeText of the text in its encoding
  } cases[] = {
      {"plain UTF-8", "a\r\n" + kShalom, "a\r\n" + kShalom, TextEncoding::Utf8,
       "a\r\n" + kShalom},
      {"one mark", kMark + "a", "a", TextEncoding::Utf8, "a"},
      {"a second mark", kMark + kMark + "a", kMark + "a", TextEncoding::Utf8, kMark + kMark + "a"},
      {"a mark inside", "a\r\n" + kMark + "b", "a\r\n" + kMark + "b", TextEncoding::Utf8,
       "a\r\n" + kMark + "b"},
      {"Windows-1255", kShalom1255, kShalom, TextEncoding::Windows1255, kShalom1255},
      {"Windows-1255 beginning EF BB BF", kMark + kShalom1255, kMarkLetters + kShalom,
       TextEncoding::Windows1255, kMark + kShalom1255},
      {"only a mark", kMark, "", TextEncoding::Utf8, ""},
      {"Windows-1255 with bytes the code page leaves undefined", kShalom1255 + "\xCA\x81\xFF",
       kShalom + "\uF7CA\u0081\uF7FF", TextEncoding::Windows1255, kShalom1255 + "\xCA\x81\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.encoding, c.encoding);
    // Bytes handed over (a whole file) decode the same.
    const DecodedText taken = DecodeText(std::string(c.bytes));
    EXPECT_EQ(taken.text, c.text);
    EXPECT_EQ(taken.encoding, c.encoding);
    const std::string saved = EncodeText(decoded.text, decoded.encoding);
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(DecodeText(saved).text, c.text);
  }
}

// A text read as Windows-1255 that no longer needs the code page, or no longer fits it,
// is written as UTF-8, with a mark where it begins with U+FEFF, and reads back as it was.
TEST(TextEncodingTest, ATextTheCodePageCannotGiveBackIsWrittenAsUtf8) {
  const struct {
    const char* name;
    std::string text, saved;
  } cases[] = {
      {"letters whose bytes are UTF-8", kMarkLetters + "abc", kMarkLetters + "abc"},
      {"a Greek omega", kShalom + "\xCE\xA9", kShalom + "\xCE\xA9"},
      {"a U+FEFF first", kMark + kShalom, kMark + kMark + kShalom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string saved = EncodeText(c.text, TextEncoding::Windows1255);
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(DecodeText(saved).text, c.text);
  }
}

// The code page's characters are those of the system's Windows-1255 decoder wherever that one
// defines a byte.
TEST(TextEncodingTest, Windows1255IsTheSystemsCodePage) {
  QStringDecoder system("windows-1255");
  if (!system.isValid()) GTEST_SKIP() << "the system has no Windows-1255 decoder";
  for (int b = 0x80; b < 0x100; ++b) {
    const char byte = static_cast<char>(b);
    const QString expected = system.decode(QByteArrayView(&byte, 1));
    if (expected == QString(QChar(0xFFFD))) continue;
    EXPECT_EQ(DecodeText(std::string(1, byte)).text, expected.toStdString()) << b;
  }
}

// The place name check counts a name's characters as the program shows them: Qt's decoder
// gives one U+FFFD for each byte that starts no well-formed character. Each name here is shown
// with 255 characters, and refused with one more shown.
TEST(TextEncodingTest, APlaceNameIsCountedAsTheDecoderShowsIt) {
  const std::string pieces[] = {"\x80", "\xBF", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80", "\xF0\x9F\x98", "\xF8", "n\xC3"};
  for (const std::string& piece : pieces) {
    std::string name;
    while (QString::fromUtf8(name + piece).size() <= kPlaceNameMaxLength) name += piece;
    while (QString::fromUtf8(name).size() < kPlaceNameMaxLength) name += 'n';
    SCOPED_TRACE(testing::PrintToString(piece));
    ASSERT_EQ(QString::fromUtf8(name).size(), kPlaceNameMaxLength);
    EXPECT_EQ(FindPlaceNameFault(name), PlaceNameFault::None);
    for (const std::string& longer : {name + "n", name + piece}) {
      ASSERT_GT(QString::fromUtf8(longer).size(), kPlaceNameMaxLength);
      EXPECT_EQ(FindPlaceNameFault(longer), PlaceNameFault::TooLong);
    }
  }
}

}  // namespace
}  // namespace bq
