#pragma once
// Text files that older versions wrote in the single-byte Hebrew code page Windows-1255 and
// newer ones write in UTF-8 (scripts, "Demos.txt", moladim and search results files). In
// memory every text is UTF-8; a file is written back in the encoding it was read in, so that
// its bytes stay as they were.
#include <QString>
#include <string>
#include <string_view>

namespace bq {

enum class TextEncoding { Utf8, Windows1255 };

// A file's text as UTF-8 and the encoding it was read in.
struct DecodedText {
  std::string text;
  TextEncoding encoding = TextEncoding::Utf8;
};

// `bytes` as they stand when they are valid UTF-8, without the one byte-order mark they may
// begin with; else read as Windows-1255, every byte a character (EF BB BF there are "ן»¿";
// see Windows1255ToUtf8).
DecodedText DecodeText(std::string_view bytes);
// The same, keeping `bytes` themselves where they are UTF-8 with no byte-order mark, so that a
// large file is not copied.
DecodedText DecodeText(std::string&& bytes);

// The UTF-8 `text` in `encoding`: Windows-1255 only when every character fits that code page
// and its bytes there are not valid UTF-8 (they would read back as UTF-8), else UTF-8, with a
// byte-order mark only before a text that begins with U+FEFF (DecodeText drops one), so that
// DecodeText always gives `text` back.
std::string EncodeText(const std::string& text, TextEncoding encoding);

// The UTF-8 `text` with every character, a U+FEFF at its start too: QString::fromStdString
// drops one there as a byte-order mark.
QString TextWithEveryCharacter(const std::string& text);

}  // namespace bq
