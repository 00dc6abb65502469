#include "platform/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <utility>

#include "common/errors.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

constexpr const char* kHebrewCodePage = "windows-1255";

bool IsUtf8(std::string_view bytes) {
  return QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

// `bytes` read as Windows-1255, every byte a letter; nothing without a decoder.
std::optional<std::string> FromWindows1255(std::string_view bytes) {
  QStringDecoder decoder(kHebrewCodePage);
  if (!decoder.isValid()) return std::nullopt;
  return QString(decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))))
      .toStdString();
}

// `text` in Windows-1255, nothing when a character does not fit that code page.
std::optional<std::string> AsWindows1255(const std::string& text) {
  QStringEncoder encoder(kHebrewCodePage);
  if (!encoder.isValid()) return std::nullopt;
  const QByteArray encoded = encoder.encode(TextWithEveryCharacter(text));
  std::string bytes(encoded.constData(), std::size_t(encoded.size()));
  if (encoder.hasError() || FromWindows1255(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (IsUtf8(bytes)) return {std::string(WithoutByteOrderMark(bytes)), TextEncoding::Utf8};
  std::optional<std::string> hebrew = FromWindows1255(bytes);
  if (!hebrew) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  return {std::move(*hebrew), TextEncoding::Windows1255};
}

DecodedText DecodeText(std::string&& bytes) {
  if (!bytes.starts_with(kUtf8ByteOrderMark) && IsUtf8(bytes))
    return {std::move(bytes), TextEncoding::Utf8};
  return DecodeText(std::string_view(bytes));
}

std::string EncodeText(const std::string& text, TextEncoding encoding) {
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == TextEncoding::Windows1255) {
    const std::optional<std::string> hebrew = AsWindows1255(text);
    if (hebrew && !IsUtf8(*hebrew)) return *hebrew;
  }
  if (text.starts_with(kUtf8ByteOrderMark)) return std::string(kUtf8ByteOrderMark) + text;
  return text;
}

QString TextWithEveryCharacter(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace bq
