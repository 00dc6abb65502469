#include "scripts/script_file.h"

#include <QFile>
#include <QSaveFile>

#include "common/errors.h"

namespace bq {

void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly))
    throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
  QByteArray bytes = QByteArray(kScriptSignature) + "\r\n";
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
  if (file.write(bytes) != bytes.size() || !file.commit())
    throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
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
