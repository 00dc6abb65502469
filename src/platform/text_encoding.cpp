/*
 * Decodes file bytes as UTF-8 when they are valid UTF-8, else as Windows-1255, and encodes text
 * back so that decoding gives the same text. The rvalue DecodeText moves the string when no change
 * is needed and otherwise falls back to the view version.
 */
#include "platform/text_encoding.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <optional>
#include <utility>

#include "common/utf8_texts.h"
#include "common/windows_1255.h"

namespace bq {

DecodedText DecodeText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return {std::string(WithoutByteOrderMark(bytes)), TextEncoding::Utf8};
  return {Windows1255ToUtf8(bytes), TextEncoding::Windows1255};
}

DecodedText DecodeText(std::string&& bytes) {
  if (!bytes.starts_with(kUtf8ByteOrderMark) && IsValidUtf8(bytes))
    return {std::move(bytes), TextEncoding::Utf8};
  return DecodeText(std::string_view(bytes));
}

std::string EncodeText(const std::string& text, TextEncoding encoding) {
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == TextEncoding::Windows1255) {
    const std::optional<std::string> hebrew = Utf8ToWindows1255(text);
    if (hebrew && !IsValidUtf8(*hebrew)) return *hebrew;
  }
  // DecodeText strips one leading mark, so a text that begins with U+FEFF is written with an extra
  // mark in front and reads back with its own.
  if (text.starts_with(kUtf8ByteOrderMark)) return std::string(kUtf8ByteOrderMark) + text;
  return text;
}

QString TextWithEveryCharacter(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace bq
