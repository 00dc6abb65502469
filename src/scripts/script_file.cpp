#include "scripts/script_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <optional>

#include "common/errors.h"
#include "common/file_replacement.h"

namespace bq {
namespace {

constexpr const char* kHebrewCodePage = "windows-1255";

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

ScriptFileText ReadScriptText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly))
    throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  ScriptFileText result;
  std::optional<QString> text = AsUtf8(bytes);
  if (!text) {
    QStringDecoder hebrew(kHebrewCodePage);
    if (!hebrew.isValid()) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
    text = hebrew.decode(bytes);
    result.encoding = ScriptEncoding::Windows1255;
  }
  QStringList lines = text->split('\n');
  // A final line end closes the last line; it does not open another.
  if (text->endsWith('\n')) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    result.lines.push_back(line.toStdString());
  }
  return result;
}

void WriteTextFile(const std::string& path, const std::string& text, ScriptEncoding encoding) {
  QByteArray bytes = QByteArray::fromStdString(text);
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == ScriptEncoding::Windows1255) {
    const std::optional<QByteArray> hebrew = AsWindows1255(QString::fromStdString(text));
    if (hebrew && !AsUtf8(*hebrew)) bytes = *hebrew;
  }
  ReplaceFileContents(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines,
                     ScriptEncoding encoding) {
  std::string text = std::string(kScriptSignature) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteTextFile(path, text, encoding);
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace bq
