#include "scripts/script_file.h"

#include <QFile>
#include <QSaveFile>

#include "common/errors.h"

namespace bq {

void WriteTextFile(const std::string& path, const std::string& text) {
  QSaveFile file(QString::fromStdString(path));
  const QByteArray bytes = QByteArray::fromStdString(text);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
}

void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string text = std::string(kScriptSignature) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteTextFile(path, text);
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly))
    throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
  std::vector<std::string> lines;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    lines.push_back(line.toStdString());
  }
  // A final line end closes the last line; it does not open another.
  if (bytes.endsWith('\n')) lines.pop_back();
  return lines;
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace bq
