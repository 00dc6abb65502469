#include "platform/orientation_file.h"

#include <QDate>
#include <QString>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "common/clock_step.h"
#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/place_ranges.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/record_fields.h"
#include "common/search_cell_checks.h"
#include "common/text_numbers.h"
#include "platform/kept_place_names.h"

namespace bq {
namespace {

constexpr const char* kHeading = "Brellquarnet program orientation file. Do not erase!";
constexpr double kAnyNumber = std::numeric_limits<double>::max();

// The criteria cells kept in the file, line by line (lines 7 to 10): each place's column,
// the pair's rows 0 to 6 and 10, and the four time steps.
const std::vector<std::vector<int>>& CriteriaLines() {
  static const std::vector<std::vector<int>> lines = [] {
    std::vector<std::vector<int>> result(4);
    for (int n = 0; n <= 10; ++n) result[0].push_back(n);
    for (int n = 11; n <= 21; ++n) result[1].push_back(n);
    for (int n = 22; n <= 28; ++n) result[2].push_back(n);
    result[2].push_back(32);
    for (int n = 33; n <= 36; ++n) result[3].push_back(n);
    return result;
  }();
  return lines;
}

// Plain decimal notation (no exponent) with the fewest digits that read back to the same
// double or single value.
template <class T>
std::string FileNumber(T value) {
  char buffer[512];  // room for the widest fixed-notation double
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

std::string PlaceLine(std::int16_t viewAzimuth, const PlaceRecord& place) {
  return Joined({std::to_string(viewAzimuth), FileNumber(place.longitude),
                 FileNumber(place.latitude), FileNumber(place.height),
                 FileNumber(place.timeZone), std::to_string(place.listIndex)});
}

// The file's text from the recorded state and the live places.
std::string OrientationText() {
  const ProgramState& m = programState();
  const RecordedState& r = m.recorded;
  std::vector<std::string> lines{kHeading, Quoted(r.recordedDate),
                                 Joined({Quoted(r.recordedTime), std::to_string(m.daylightSaving)})};
  std::vector<std::string> lapse;
  for (int i = 1; i <= 5; ++i) lapse.push_back(std::to_string(r.recordedTimeLapseFields[i]));
  lapse.push_back(std::to_string(r.recordedClockInterval));
  lines.push_back(Joined(lapse));
  lines.push_back(PlaceLine(r.recordedPlace1ViewAzimuth, m.place1));
  lines.push_back(PlaceLine(r.recordedPlace2ViewAzimuth, m.place2));
  for (const auto& cells : CriteriaLines()) {
    std::vector<std::string> fields;
    for (int n : cells) fields.push_back(FileNumber(r.recordedSearchParams.cells[n]));
    lines.push_back(Joined(fields));
  }
  lines.push_back(Joined({std::to_string(r.recordedPlace1ViewMode),
                          std::to_string(r.recordedPlace2ViewMode)}));
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The file, then the places' names beside it (the file has no room for them).
void WriteOrientation() {
  try {
    ReplaceFileContents(ProgramFile(kOrientationFile), OrientationText());
    KeepPlaceNames(programState().place1, programState().place2);
  } catch (const ProgramError& error) {
    ReportError(error, "SaveOrient", Owner::Module, "Module1");
  }
}

// "mm/dd/yyyy" of a real date (one-digit month and day accepted).
bool IsDateText(const std::string& text) {
  static const std::regex form(R"((\d{1,2})/(\d{1,2})/(\d{4}))");
  std::smatch m;
  return std::regex_match(text, m, form) &&
         QDate(std::stoi(m[3]), std::stoi(m[1]), std::stoi(m[2])).isValid();
}

// "HH:mm:ss" (one-digit hour accepted) up to "24:00:00".
bool IsTimeText(const std::string& text) {
  static const std::regex form(R"((\d{1,2}):(\d{2}):(\d{2}))");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return false;
  const int h = std::stoi(m[1]), min = std::stoi(m[2]), s = std::stoi(m[3]);
  return min <= 59 && s <= 59 && (h <= 23 || (h == 24 && min == 0 && s == 0));
}

// Reads the fields of the file into variables, each checked, up to the first failure.
class OrientationReader {
 public:
  explicit OrientationReader(const std::string& content) {
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  // Field `field` (from 0) of line `line` (from 1); error 62 when the file has no such field.
  // Nothing once a field has failed: the fields after it are out of step with their variables
  // (a blank line or a decimal comma shifts them), so they keep their values.
  std::optional<std::string> text(int line, int field) {
    if (failure_) return std::nullopt;
    if (line > static_cast<int>(lines_.size())) return fail(kErrPastEndOfFile, line);
    const auto fields = SplitFields(lines_[line - 1]);
    if (field >= static_cast<int>(fields.size())) return fail(kErrPastEndOfFile, line);
    return fields[field];
  }

  void readText(std::string& target, int line, int field, bool (*valid)(const std::string&)) {
    const auto value = text(line, field);
    if (!value) return;
    if (valid(*value))
      target = *value;
    else
      fail(kErrInvalidPropertyValue, line);
  }

  // A number within [low, high], whole numbers rounded half to even; 13 for a text that is
  // not a number, 380 out of range.
  // Returns whether `target` took the value.
  template <class T>
  bool readNumber(T& target, int line, int field, double low, double high) {
    const auto value = text(line, field);
    if (!value) return false;
    double number;
    try {
      number = ParseStrictNumber(*value);
    } catch (const ProgramError& error) {
      fail(error.number(), line);
      return false;
    }
    if constexpr (std::is_integral_v<T>) number = std::nearbyint(number);
    if (!(number >= low && number <= high)) {
      fail(kErrInvalidPropertyValue, line);
      return false;
    }
    target = static_cast<T>(number);
    return true;
  }

  // A criteria cell, held to what the search window lets into it (380 otherwise); a step of 0,
  // which a table never recorded holds, keeps the value in force without a word.
  void readSearchCell(SearchParamTable& table, int cell, int line, int field) {
    double value = 0;
    if (!readNumber(value, line, field, -kAnyNumber, kAnyNumber)) return;
    if (SearchCellAccepted(cell, value))
      table.cells[std::size_t(cell)] = value;
    else if (!UnrecordedSearchStep(cell, value))
      fail(kErrInvalidPropertyValue, line);
  }

  void readViewCode(std::int16_t& target, int line, int field) {
    std::int16_t code = 0;
    if (!readNumber(code, line, field, -20, 2)) return;
    if (!IsViewCode(code))
      fail(kErrInvalidPropertyValue, line);
    else
      target = code;
  }

  void readPlace(int line, std::int16_t& viewAzimuth, PlaceRecord& place) {
    readNumber(viewAzimuth, line, 0, kViewAzimuthRange.low, kViewAzimuthRange.high);
    readNumber(place.longitude, line, 1, kLongitudeRange.low, kLongitudeRange.high);
    readNumber(place.latitude, line, 2, kLatitudeRange.low, kLatitudeRange.high);
    readNumber(place.height, line, 3, kHeightRange.low, kHeightRange.high);
    readNumber(place.timeZone, line, 4, kZoneRange.low, kZoneRange.high);
    readNumber(place.listIndex, line, 5, 0, std::numeric_limits<std::int32_t>::max());
  }

  // Shows the first failure in the usual form, naming the line.
  void report() const {
    if (!failure_) return;
    ReportError(failure_->first,
                ErrorDescription(failure_->first) + " at line " +
                    std::to_string(failure_->second) + " of " + kOrientationFile,
                "SaveOrient", Owner::Module, "Module1");
  }

 private:
  std::nullopt_t fail(int number, int line) {
    if (!failure_) failure_ = {number, line};
    return std::nullopt;
  }

  std::vector<std::string> lines_;
  std::optional<std::pair<int, int>> failure_;
};

void ReadOrientation() {
  std::ifstream file(ProgramFile(kOrientationFile), std::ios::binary);
  if (!file) {
    ReportError(kErrFileNotFound, ErrorDescription(kErrFileNotFound), "SaveOrient",
                Owner::Module, "Module1");
    return;
  }
  std::ostringstream content;
  content << file.rdbuf();
  OrientationReader in(content.str());
  ProgramState& m = programState();
  RecordedState& r = m.recorded;
  in.readText(r.recordedDate, 2, 0, IsDateText);
  in.readText(r.recordedTime, 3, 0, IsTimeText);  // its daylight-saving field is not used
  for (int i = 1; i <= 5; ++i) in.readNumber(r.recordedTimeLapseFields[i], 4, i - 1, 0, 32767);
  in.readNumber(r.recordedClockInterval, 4, 5, kMinClockInterval, kMaxClockInterval);
  in.readPlace(5, r.recordedPlace1ViewAzimuth, m.place1);
  in.readPlace(6, r.recordedPlace2ViewAzimuth, m.place2);
  for (std::size_t k = 0; k < CriteriaLines().size(); ++k) {
    const auto& cells = CriteriaLines()[k];
    for (std::size_t i = 0; i < cells.size(); ++i)
      in.readSearchCell(r.recordedSearchParams, cells[i], static_cast<int>(7 + k),
                        static_cast<int>(i));
  }
  in.readViewCode(r.recordedPlace1ViewMode, 11, 0);
  in.readViewCode(r.recordedPlace2ViewMode, 11, 1);
  in.report();
}

}  // namespace

void SaveOrient(std::int16_t mode) {
  if (mode == 0)
    WriteOrientation();
  else if (mode == 1)
    ReadOrientation();
}

}  // namespace bq
