/*
 * Writes the month records of one Hebrew year as quoted "date","time" lines and reads a single
 * record back by its position. Writing builds the whole text in memory and hands it to
 * ReplaceFileContents in one call. Reading loads every line, removes a trailing CR, strips a
 * byte-order mark from the first line, drops trailing empty lines, and parses every line before
 * picking the asked one. A failed read is reported to the user in a message box and returns
 * nothing; it does not raise an exception.
 */
#include "calendar/molad_list_file.h"

#include <fstream>

#include "common/date_texts.h"
#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/program_folder.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

const std::string kFileLabel = std::string("The moladim list file \"") + kMoladListFileName + "\"";
const std::string kRemedy = " Choose the Hebrew year again to write it anew.";

// One line as a record: exactly "date","time" with a readable date and time.
std::optional<MoladListRecord> ParseRecord(const std::string& line) {
  const auto separator = line.find("\",\"");
  if (line.size() < 5 || line.front() != '"' || line.back() != '"' ||
      separator == std::string::npos)
    return std::nullopt;
  // For "Sep-15-2023","05:49:00" (24 characters) the separator is found at 12, so the date is 11
  // characters from 1 and the time is 24 - 12 - 4 = 8 characters from 15.
  MoladListRecord record{line.substr(1, separator - 1),
                         line.substr(separator + 3, line.size() - separator - 4)};
  // The fields are only checked for readability, and the parsed values are dropped; a ProgramError
  // becomes nothing so that the caller can name the damaged line.
  try {
    ReadDateText(record.date);
    ReadTimeText(record.time);
  } catch (const ProgramError&) {
    return std::nullopt;
  }
  return record;
}

void Complain(const std::string& text) { messageBoxes().inform(text, kProgramName); }

}  // namespace

void WriteMoladListFile(const std::vector<MoladListRecord>& records) {
  std::string text;
  for (const MoladListRecord& record : records)
    text += '"' + record.date + "\",\"" + record.time + "\"\r\n";
  ReplaceFileContents(ProgramFile(kMoladListFileName), text);
}

std::optional<MoladListRecord> ReadMoladListRecord(std::size_t index) {
  // Binary mode keeps each CR on its line for the loop to remove, so LF and CR LF files read the
  // same.
  std::ifstream file(ProgramFile(kMoladListFileName), std::ios::binary);
  if (!file) {
    Complain(kFileLabel + " is missing." + kRemedy);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Some editors save a file with a byte-order mark first.
    lines.push_back(lines.empty() ? std::string(WithoutByteOrderMark(line)) : line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Every line is parsed before the index is checked, so a damaged line after the wanted record
  // still rejects the file.
  std::vector<MoladListRecord> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<MoladListRecord> record = ParseRecord(lines[i]);
    if (!record) {
      Complain(kFileLabel + " is damaged at line " + std::to_string(i + 1) + "." + kRemedy);
      return std::nullopt;
    }
    records.push_back(*record);
  }
  if (index >= records.size()) {
    Complain(kFileLabel + " holds " + std::to_string(records.size()) +
             " months, not the one chosen." + kRemedy);
    return std::nullopt;
  }
  return records[index];
}

}  // namespace bq
