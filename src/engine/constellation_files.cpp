#include "engine/constellation_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields of one record: comma-separated, blanks around a field dropped, a field in double
// quotes taken as written between them (it may hold commas). Exactly `count` fields, else
// ProgramError 13, or 62 when the file ends inside the record (`lastLine`).
std::vector<std::string> SplitRecord(const std::string& record, std::size_t count,
                                     bool lastLine) {
  const int cutShort = lastLine ? kErrPastEndOfFile : kErrTypeMismatch;
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    const auto start = record.find_first_not_of(" \t", pos);
    std::size_t end;
    if (start != std::string::npos && record[start] == '"') {
      const auto close = record.find('"', start + 1);
      if (close == std::string::npos) Fail(cutShort);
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
  if (fields.size() < count) Fail(cutShort);
  if (fields.size() > count) Fail(kErrTypeMismatch);
  return fields;
}

using Fields = std::vector<std::string>;

// Hands the fields of each record after the file's `headerLines` lines to `take`, one record
// per non-blank line (line ends CR LF or LF). The first error ends the reading, the records
// taken before it kept; it is raised again with its line and file named, so that the user
// knows what to mend.
void ReadRecords(const std::filesystem::path& path, int headerLines, std::size_t fieldCount,
                 const std::function<void(const Fields&)>& take) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(kErrFileNotFound);
  int lineNumber = 0;
  try {
    std::string line;
    while (lineNumber < headerLines) {
      ++lineNumber;
      if (!std::getline(file, line)) Fail(kErrPastEndOfFile);
    }
    while (std::getline(file, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      take(SplitRecord(line, fieldCount, file.peek() == EOF));
    }
  } catch (const ProgramError& error) {
    throw ProgramError(error.number(), error.description() + " in line " +
                                           std::to_string(lineNumber) + " of " +
                                           path.filename().string());
  }
}

// A field in thousandths of an hour or hundredths of a degree, scaled by `unit` in single
// precision.
float ScaledNumber(const std::string& field, double unit) {
  return ToSingle(static_cast<double>(ToSingle(ParseStrictNumber(field))) * unit);
}

constexpr double kHourUnit = 0.001;
constexpr double kDegreeUnit = 0.01;

using SkyPlace = std::array<float, 2>;  // right ascension in hours, declination in degrees

SkyPlace PlaceOf(const Fields& fields) {
  return {ScaledNumber(fields[0], kHourUnit), ScaledNumber(fields[1], kDegreeUnit)};
}

std::string NameWithBlanks(std::string name) {
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

struct PlacedName {
  SkyPlace place;
  std::string name;
};

// The Hebrew name of each label: that of a Hebrew record standing at the label's place (such
// records given out in file order, each once), else the table's name of a zodiac sign, else
// the English name. A Hebrew file with a record missing, added or moved thus gives no label
// another constellation's name, and keeps every name it still holds.
std::vector<std::string> HebrewLabelNames(const ConstellationCatalogue& c,
                                          const std::vector<PlacedName>& hebrew) {
  std::map<SkyPlace, std::deque<std::string>> atPlace;
  for (const PlacedName& record : hebrew) atPlace[record.place].push_back(record.name);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < c.constellationNames.size(); ++i) {
    const auto found = atPlace.find(c.constellationLabelPositions[i]);
    if (found != atPlace.end() && !found->second.empty()) {
      names.push_back(std::move(found->second.front()));
      found->second.pop_front();
      continue;
    }
    const std::string& english = c.constellationNames[i];
    const auto sign = std::find(zodiacNames.begin(), zodiacNames.end(), english);
    names.emplace_back(sign == zodiacNames.end() ? english
                                                 : zodiacNamesHebrew[sign - zodiacNames.begin()]);
  }
  return names;
}

}  // namespace

void OpenConstData() {
  ConstellationCatalogue& c = programState().constellations;
  c = ConstellationCatalogue{};
  const auto namesPath = ProgramFile("Cnames.csv");
  const auto linesPath = ProgramFile("Conlines.csv");
  const auto hebrewPath = ProgramFile("CnamesHebrew.csv");
  for (const auto& path : {namesPath, linesPath, hebrewPath}) {
    if (CheckFile(path) == FileCheck::Missing) return;
  }
  c.constellationDataLoaded = -1;

  std::vector<PlacedName> hebrew;
  try {
    ReadRecords(namesPath, 5, 3, [&c](const Fields& fields) {
      const SkyPlace place = PlaceOf(fields);
      c.constellationLabelPositions.push_back(place);
      c.constellationNames.push_back(NameWithBlanks(fields[2]));
    });
    ReadRecords(hebrewPath, 5, 3, [&hebrew](const Fields& fields) {
      hebrew.push_back({PlaceOf(fields), NameWithBlanks(fields[2])});
    });
  } catch (const ProgramError&) {
    c.constellationNamesHebrew = HebrewLabelNames(c, hebrew);
    throw;
  }
  c.constellationNamesHebrew = HebrewLabelNames(c, hebrew);
  ReadRecords(linesPath, 6, 5, [&c](const Fields& fields) {
    const std::array<float, 4> segment = {
        ScaledNumber(fields[1], kHourUnit), ScaledNumber(fields[2], kDegreeUnit),
        ScaledNumber(fields[3], kHourUnit), ScaledNumber(fields[4], kDegreeUnit)};
    c.constellationLines.push_back(segment);
    c.constellationLineAbbrevs.push_back(fields[0]);
  });
}

}  // namespace bq
