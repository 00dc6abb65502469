#include "platform/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

#include "common/errors.h"

namespace bq {
namespace {

constexpr const char* kHebrewCodePage = "windows-1255";

QByteArray Bytes(std::string_view bytes) {
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool IsUtf8(std::string_view bytes) {
  return QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

// `text` in Windows-1255, nothing when a character does not fit that code page.
std::optional<QByteArray> AsWindows1255(const QString& text) {
  QStringEncoder encoder(kHebrewCodePage);
  QStringDecoder decoder(kHebrewCodePage);
  if (!encoder.isValid() || !decoder.isValid()) return std::nullopt;
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || decoder.decode(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (IsUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8};
  QStringDecoder hebrew(kHebrewCodePage);
  if (!hebrew.isValid()) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  return {QString(hebrew.decode(Bytes(bytes))).toStdString(), TextEncoding::Windows1255};
}

std::string EncodeText(const std::string& text, TextEncoding encoding) {
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == TextEncoding::Windows1255) {
    const std::optional<QByteArray> hebrew = AsWindows1255(QString::fromStdString(text));
    if (hebrew && !IsUtf8(std::string_view(hebrew->constData(), std::size_t(hebrew->size()))))
      return hebrew->toStdString();
  }
  return text;
}

}  // namespace bq
