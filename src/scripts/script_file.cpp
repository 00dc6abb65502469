#include "scripts/script_file.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/record_fields.h"
#include "common/regular_file_reader.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

constexpr const char* kHebrewCodePage = "windows-1255";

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

ScriptFileText ReadScriptText(const std::string& path) {
  const std::string file = ReadRegularFile(path, kMaxScriptBytes);
  if (file.empty()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
  const std::string_view content = WithoutByteOrderMark(file);
  ScriptFileText result;
  // UTF-8 is split as it stands: a script may be large, and its lines are kept as UTF-8.
  if (IsUtf8(content)) {
    result.lines = RecordFileLines(file);
  } else {
    QStringDecoder hebrew(kHebrewCodePage);
    if (!hebrew.isValid()) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
    const QString text = hebrew.decode(QByteArrayView(content.data(), qsizetype(content.size())));
    result.lines = RecordFileLines(text.toStdString());
    result.encoding = ScriptEncoding::Windows1255;
  }
  // A file that holds only a byte-order mark holds one empty line.
  if (result.lines.empty()) result.lines.emplace_back();
  return result;
}

void WriteTextFile(const std::string& path, const std::string& text, ScriptEncoding encoding) {
  QByteArray bytes = QByteArray::fromStdString(text);
  // Hebrew bytes that happen to be valid UTF-8 would read back as UTF-8, as other characters.
  if (encoding == ScriptEncoding::Windows1255) {
    const std::optional<QByteArray> hebrew = AsWindows1255(QString::fromStdString(text));
    if (hebrew && !IsUtf8(std::string_view(hebrew->constData(), std::size_t(hebrew->size()))))
      bytes = *hebrew;
  }
  ReplaceFileContents(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines,
                     ScriptEncoding encoding) {
  std::string text = std::string(kScriptSignature) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteTextFile(path, text, encoding);
}

std::string TrimBlanks(const std::string& text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace bq
