#include "scripts/script_file.h"

#include <QFile>
#include <QStringList>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "platform/text_encoding.h"

namespace bq {

ScriptFileText ReadScriptText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly))
    throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  ScriptFileText result;
  const DecodedText decoded =
      DecodeText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  result.encoding = decoded.encoding;
  const QString text = QString::fromStdString(decoded.text);
  QStringList lines = text.split('\n');
  // A final line end closes the last line; it does not open another.
  if (text.endsWith('\n')) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    result.lines.push_back(line.toStdString());
  }
  return result;
}

void WriteTextFile(const std::string& path, const std::string& text, ScriptEncoding encoding) {
  ReplaceFileContents(path, EncodeText(text, encoding));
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
