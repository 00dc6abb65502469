/*
 * Runs a writer against a temporary file and reads its lines back as strings, giving nothing on
 * any failure.
 */
#include "search/print_lines_file.h"

#include <QTemporaryFile>

namespace bq {

std::optional<std::vector<std::string>> RecordPrintLines(const PrintLinesWriter& write) {
  QTemporaryFile file;  // removed when it goes out of scope, whatever the path
  if (!file.open()) return std::nullopt;
  bool written = true;
  const LineSink sink = [&](const std::string& line) {
    const QByteArray bytes = QByteArray::fromStdString(line + "\r\n");
    // Once one write falls short, written stays false, so later successful writes cannot hide it.
    written = written && file.write(bytes) == bytes.size();
  };
  std::int16_t ier = 0;
  write(sink, ier);
  // Flushing makes the buffered bytes readable, and seeking to 0 rewinds so the reading starts at
  // the first line.
  if (ier == -1 || !written || !file.flush() || !file.seek(0)) return std::nullopt;
  std::vector<std::string> lines;
  while (!file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    lines.push_back(line.toStdString());
  }
  return lines;
}

}  // namespace bq
