#include "engine/constellation_files.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

[[noreturn]] void Fail(int number) { throw ProgramError(number, ErrorDescription(number)); }

// The records of a file after its `headerLines` lines, one text per non-blank line, line
// ends (CR LF or LF) removed.
std::vector<std::string> ReadRecords(const std::filesystem::path& path, int headerLines) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(kErrFileNotFound);
  std::vector<std::string> records;
  std::string line;
  for (int i = 0; i < headerLines; ++i) {
    if (!std::getline(file, line)) Fail(kErrPastEndOfFile);
  }
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) records.push_back(line);
  }
  return records;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields of one record: comma-separated, blanks around a field dropped, a field in double
// quotes taken as written between them (it may hold commas). Exactly `count` fields, else
// ProgramError 13.
std::vector<std::string> SplitRecord(const std::string& record, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    const auto start = record.find_first_not_of(" \t", pos);
    std::size_t end;
    if (start != std::string::npos && record[start] == '"') {
      const auto close = record.find('"', start + 1);
      if (close == std::string::npos) Fail(kErrTypeMismatch);
      fields.push_back(record.substr(start + 1, close - start - 1));
      end = record.find_first_not_of(" \t", close + 1);
      if (end != std::string::npos && record[end] != ',') Fail(kErrTypeMismatch);
    } else {
      end = record.find(',', pos);
      fields.push_back(Trimmed(record.substr(pos, end == std::string::npos ? end : end - pos)));
    }
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  if (fields.size() != count) Fail(kErrTypeMismatch);
  return fields;
}

// A field in thousandths of an hour or hundredths of a degree, scaled by `unit` in single
// precision.
float ScaledNumber(const std::string& field, double unit) {
  return ToSingle(static_cast<double>(ToSingle(ParseStrictNumber(field))) * unit);
}

std::string NameWithBlanks(std::string name) {
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return name;
}

constexpr double kHourUnit = 0.001;
constexpr double kDegreeUnit = 0.01;

}  // namespace

void OpenConstData() {
  ConstellationCatalogue& target = programState().constellations;
  target = ConstellationCatalogue{};
  const auto namesPath = ProgramFile("Cnames.csv");
  const auto linesPath = ProgramFile("Conlines.csv");
  const auto hebrewPath = ProgramFile("CnamesHebrew.csv");
  for (const auto& path : {namesPath, linesPath, hebrewPath}) {
    if (CheckFile(path) == FileCheck::Missing) return;
  }

  ConstellationCatalogue loaded;
  for (const std::string& record : ReadRecords(namesPath, 5)) {
    const auto fields = SplitRecord(record, 3);
    loaded.constellationLabelPositions.push_back(
        {ScaledNumber(fields[0], kHourUnit), ScaledNumber(fields[1], kDegreeUnit)});
    loaded.constellationNames.push_back(NameWithBlanks(fields[2]));
  }
  for (const std::string& record : ReadRecords(hebrewPath, 5)) {
    loaded.constellationNamesHebrew.push_back(NameWithBlanks(SplitRecord(record, 3)[2]));
  }
  for (const std::string& record : ReadRecords(linesPath, 6)) {
    const auto fields = SplitRecord(record, 5);
    loaded.constellationLineAbbrevs.push_back(fields[0]);
    loaded.constellationLines.push_back(
        {ScaledNumber(fields[1], kHourUnit), ScaledNumber(fields[2], kDegreeUnit),
         ScaledNumber(fields[3], kHourUnit), ScaledNumber(fields[4], kDegreeUnit)});
  }
  loaded.constellationDataLoaded = -1;
  target = std::move(loaded);
}

}  // namespace bq
