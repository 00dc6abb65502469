#include "platform/text_encoding.h"

#include <QByteArray>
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

// The UTF-8 text of `bytes`, nothing when they are not valid UTF-8.
std::optional<QString> AsUtf8(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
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
  const QByteArray raw = Bytes(bytes);
  if (AsUtf8(raw)) return {std::string(bytes), TextEncoding::Utf8};
  QStringDecoder hebrew(kHebrewCodePage);
  if (!hebrew.isValid()) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  return {QString(hebrew.decode(raw)).toStdString(), TextEncoding::Windows1255};
}

std::string EncodeText(const std::string& text, TextEncoding encoding) {
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == TextEncoding::Windows1255) {
    const std::optional<QByteArray> hebrew = AsWindows1255(QString::fromStdString(text));
    if (hebrew && !AsUtf8(*hebrew)) return hebrew->toStdString();
  }
  return text;
}

}  // namespace bq
