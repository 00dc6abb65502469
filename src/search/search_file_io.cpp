/*
 * Ties the search window's file handling to the common helpers: program-folder paths, whole-file
 * reads capped at kMaxSearchFileBytes, work files split into record lines, CR LF joining, one-step
 * replacing saves, and the texts of opening errors and time stamps.
 */
#include "search/search_file_io.h"

#include <QDateTime>
#include <QLocale>
#include <filesystem>

#include "common/date_texts.h"
#include "common/file_replacement.h"
#include "common/program_folder.h"
#include "common/record_fields.h"
#include "common/regular_file_reader.h"
#include "common/text_numbers.h"

namespace bq {

std::string ProgramFilePath(const char* name) { return (ProgramFolder() / name).string(); }

std::string ReadWholeFile(const std::string& path) {
  return ReadRegularFile(path, kMaxSearchFileBytes);
}

std::vector<std::string> WorkFileLines(const char* name) {
  return RecordFileLines(ReadWholeFile(ProgramFilePath(name)));
}

std::string WithLineEnds(const std::vector<std::string>& lines) {
  std::string text;
  // The last line is ended too: {"a","b"} gives "a\r\nb\r\n", and an empty list gives an empty
  // text.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void SaveFileBytes(const std::string& path, const std::string& bytes) {
  ReplaceFileContents(path, bytes);
}

std::string OpeningErrorText(const ProgramError& error) {
  return "Error encountered in opening file:\nError Number: " + ShortNumber(error.number()) +
         "\n" + error.description();
}

std::string GeneralDateTimeNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  return (locale.toString(now.date(), QLocale::ShortFormat) + " " +
          locale.toString(now.time(), QLocale::LongFormat))
      .toStdString();
}

std::string TextBefore(const std::string& text, char mark) {
  // When `mark` is absent, find gives npos and substr takes the whole text; "Tishrey, 5784" with
  // ',' gives "Tishrey".
  return TrimmedText(text.substr(0, text.find(mark)));
}

}  // namespace bq
