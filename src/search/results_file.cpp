#include "search/results_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/date_texts.h"
#include "common/errors.h"
#include "common/record_fields.h"
#include "common/search_cell_checks.h"
#include "common/text_numbers.h"
#include "search/search_file_fields.h"
#include "search/search_numbers.h"

namespace bq {
namespace {

constexpr const char* kSignature = "BrellQuarnet search results file";
constexpr ValueRange kAnyFinite{-std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::max()};

// The cells of the four parameter lines.
const std::vector<std::vector<int>>& ParameterLines() {
  static const std::vector<std::vector<int>> lines{
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
      {22, 23, 24, 25, 26, 27, 28, 32},
      {33, 34, 35, 36}};
  return lines;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A line that carries on the row above it: blanks, then a comma past column 10 (a row's own
// first comma is at column 10 or before).
bool ContinuesRow(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first != std::string::npos && first > 9 && line[first] == ',';
}

std::string WithoutCommas(std::string text) {
  std::replace(text.begin(), text.end(), ',', ';');
  return text;
}

// The month label as a table row keeps it: empty, or a name, a comma and a year that is not
// empty (commas after the first become ";"); a label without a year keeps its text as the
// year of an empty name.
std::string KeptMonth(const std::string& month) {
  const std::size_t comma = month.find(',');
  if (comma != std::string::npos && !TrimmedText(month.substr(comma + 1)).empty())
    return month.substr(0, comma + 1) + WithoutCommas(month.substr(comma + 1));
  return month.empty() ? month : "," + WithoutCommas(month);
}

// The row in the form a saved table reads back unchanged: texts without outer blanks, a
// comma only in the place and the month label. Rows of the older layout may need it (a time
// or a month with commas); rows of the table form already have it.
MoonListRow KeptRow(const MoonListRow& row) {
  const auto kept = [](const std::string& text) { return WithoutCommas(TrimmedText(text)); };
  return {kept(row.moon),     TrimmedText(row.place), KeptMonth(TrimmedText(row.month)),
          kept(row.date),     kept(row.time),         kept(row.zone),
          kept(row.diffEmsoyee), kept(row.diffAmiti), kept(row.diffNewOld)};
}

void AddRow(ResultsFileContent& file, int line, const std::string& text,
            const std::string& emsoyee, const std::string& amiti, int mode) {
  try {
    const ParsedMoonInfo parsed = ParseMoonInfo(text, emsoyee, amiti, mode);
    if (parsed.hasRow) file.rows.push_back(KeptRow(parsed.row));
  } catch (const ProgramError& error) {
    file.skippedRows.push_back({line, error.number(), error.description()});
  }
}

// The table from `at` (the line after "[Search results]") to "[Moons.txt]", "[Search
// Parameters]" or the end; returns the index where it stopped.
std::size_t ReadTable(const std::vector<std::string>& lines, std::size_t at,
                      ResultsFileContent& file) {
  while (at < lines.size() && lines[at] != "[Moons.txt]" && lines[at] != "[Search Parameters]") {
    const std::string& line = lines[at];
    const int number = int(at + 1);
    ++at;
    if (file.version2) {
      if (line.find(',') == std::string::npos) continue;
      std::string row = line;
      while (at < lines.size() && ContinuesRow(lines[at]))
        row += " " + TrimmedText(lines[at++]);
      AddRow(file, number, row, "", "", 3);
    } else {
      const std::string lower = Lower(line);
      if (lower.find("first visible") != std::string::npos ||
          lower.find("last visible") != std::string::npos) {
        const std::string emsoyee = at < lines.size() ? lines[at] : "";
        const std::string amiti = at + 1 < lines.size() ? lines[at + 1] : "";
        at = std::min(at + 2, lines.size());
        AddRow(file, number, line, emsoyee, amiti, 0);
      } else if (lower.find("difference") != std::string::npos) {
        AddRow(file, number, line, "", "", 0);
      }
    }
  }
  return at;
}

void ReadParameters(const std::vector<std::string>& lines, std::size_t at,
                    ResultsFileContent& file) {
  for (const std::vector<int>& cells : ParameterLines()) {
    const int number = int(at + 1);
    if (at >= lines.size()) FailInLine(kErrPastEndOfFile, number);
    const std::vector<std::string> fields = SplitFields(lines[at++]);
    if (fields.size() != cells.size()) FailInLine(kErrTypeMismatch, number);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const double value = FieldNumber(fields, i, number, kAnyFinite);
      file.params.cells[std::size_t(cells[i])] = value;
      if (!SearchCellAccepted(cells[i], value)) file.refusedCells.push_back({cells[i], number});
    }
  }
}

}  // namespace

std::vector<std::string> ResultsFileTail(const std::vector<std::string>& moonsLines,
                                         const SearchParamTable& params) {
  std::vector<std::string> tail{"", "[Moons.txt]"};
  tail.insert(tail.end(), moonsLines.begin(), moonsLines.end());
  tail.push_back("");
  tail.push_back("[Search Parameters]");
  for (const std::vector<int>& cells : ParameterLines()) {
    std::string line;
    for (int cell : cells)
      line += (line.empty() ? "" : ",") + NumberText(params.cells[std::size_t(cell)]);
    tail.push_back(line);
  }
  return tail;
}

bool StoredCellsEqual(const SearchParamTable& a, const SearchParamTable& b) {
  for (const std::vector<int>& cells : ParameterLines())
    for (int cell : cells)
      if (a.cells[std::size_t(cell)] != b.cells[std::size_t(cell)]) return false;
  return true;
}

ResultsFileContent ReadResultsFile(const std::string& content) {
  const std::vector<std::string> lines = RecordFileLines(content);
  if (lines.empty()) FailInLine(kErrPastEndOfFile, 1);
  if (lines[0].find(kSignature) == std::string::npos) throw NotThisKindOfFile{};
  if (lines.size() < 2) FailInLine(kErrPastEndOfFile, 2);
  const std::vector<std::string> first = SplitFields(lines[1]);
  if (first.size() < 5) FailInLine(kErrPastEndOfFile, 2);
  try {
    ParseStrictNumber(first[4]);
  } catch (const ProgramError&) {
    throw NotThisKindOfFile{};
  }
  if (lines.size() < 3) FailInLine(kErrPastEndOfFile, 3);
  ResultsFileContent file;
  file.version2 = Lower(lines[0]).find("format version 2.0") != std::string::npos;
  file.place1 = ReadPlaceFields(first, 0, 2);
  file.daylightSaving = FieldChoice(first, 5, 2, {-1, 0});
  if (first.size() > 6) FailInLine(kErrTypeMismatch, 2);
  const std::vector<std::string> second = SplitFields(lines[2]);
  file.place2 = ReadPlaceFields(second, 0, 3);
  if (second.size() > 5) FailInLine(kErrTypeMismatch, 3);

  std::size_t at = 3;
  while (at < lines.size() && lines[at] != "[Search results]") ++at;
  if (at == lines.size()) return file;
  file.hasResults = true;
  at = ReadTable(lines, at + 1, file);
  if (at < lines.size() && lines[at] == "[Moons.txt]") {  // up to the empty line before the next
    ++at;
    while (at < lines.size() && lines[at] != "[Search Parameters]")
      file.moonsLines.push_back(lines[at++]);
    if (!file.moonsLines.empty() && file.moonsLines.back().empty()) file.moonsLines.pop_back();
  }
  while (at < lines.size() && lines[at] != "[Search Parameters]") ++at;
  if (at == lines.size()) return file;
  file.hasParameters = true;
  try {
    ReadParameters(lines, at + 1, file);
  } catch (const ProgramError& error) {
    file.error = error;
  }
  return file;
}

}  // namespace bq
