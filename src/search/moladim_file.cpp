/*
 * Writes and reads the moladim file text: a signature line, a place line of comma-separated
 * fields, then the molad records copied as they stand. ReadMoladimFile splits the content into
 * lines and rejects a file of another kind by its first line or by a non-numeric seventh place
 * field. It fills the place from fixed field positions, then reads records until the first that
 * fails, keeping that failure in the result instead of throwing it. The day-count calculation is
 * passed in by the caller, and DayCountInForce is the one with the program's signature.
 */
#include "search/moladim_file.h"

#include <cmath>

#include "common/date_texts.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/record_fields.h"
#include "common/text_numbers.h"
#include "search/search_file_fields.h"
#include "search/search_numbers.h"

namespace bq {
namespace {

// The years a month label may carry, both ends included.
constexpr int kFirstLabelYear = 5362, kLastLabelYear = 6000;

// True only when the text reads as a date whose year lies in the typed-year range; a read failure
// raised as ProgramError becomes false instead of escaping.
bool IsRealDate(const std::string& text) {
  try {
    const CivilDate date = ReadDateText(text);
    return date.year >= kFirstTypedYear && date.year <= kLastTypedYear;
  } catch (const ProgramError&) {
    return false;
  }
}

// Any readable time whose hour is below 24; a read failure gives false.
bool IsRealTime(const std::string& text) {
  try {
    return ReadTimeText(text).hours < 24;
  } catch (const ProgramError&) {
    return false;
  }
}

// "Month, year" with a year of the year lists.
bool IsMonthLabel(const std::string& label) {
  const std::size_t comma = label.find(',');
  // The text before the first comma must be non-blank: "Elul, 5783" passes, while ", 5783" and
  // "Elul 5783" fail.
  if (comma == std::string::npos || TrimmedText(label.substr(0, comma)).empty()) return false;
  try {
    // The range first: a year such as 1e100 has no integer to compare with.
    const double year = ParseStrictNumber(label.substr(comma + 1));
    // 5783 passes; 5783.5 fails the floor test.
    return year >= kFirstLabelYear && year <= kLastLabelYear && year == std::floor(year);
  } catch (const ProgramError&) {
    return false;
  }
}

// A record that does not parse fails with kErrTypeMismatch, and one with any bad value fails with
// kErrInvalidPropertyValue, both naming `line`. The checks run left to right, so the day-count
// callback is reached only after the label, date, time and zone have passed.
MoladRecord ReadRecord(const std::string& text, int line,
                       double (*dayCountNow)(const std::string&, const std::string&, float)) {
  const auto record = ParseMoladRecord(text);
  if (!record) FailInLine(kErrTypeMismatch, line);
  const auto zone = RecordZone(*record);
  if (!IsMonthLabel(record->label) || !IsRealDate(record->date) || !IsRealTime(record->time) ||
      !zone || !kZoneRange.holds(*zone) ||
      !RecordMethodShift(*record, dayCountNow(record->date, record->time, *zone)))
    FailInLine(kErrInvalidPropertyValue, line);
  return *record;
}

}  // namespace

std::string MoladimFileText(const MoladimPlace& p, const std::vector<std::string>& lines) {
  std::string text = std::string(kMoladimSignature) + "\r\n";
  // The field order (number, method, place fields, daylight flag) is the order ReadMoladimFile
  // reads back by index.
  text += std::to_string(p.number) + "," + NumberText(p.method) + "," +
          PlaceFieldsText(p.place) + "," + std::to_string(p.daylightSaving) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

MoladimFileContent ReadMoladimFile(
    const std::string& content,
    double (*dayCountNow)(const std::string& date, const std::string& time, float zone)) {
  const std::vector<std::string> lines = RecordFileLines(content);
  if (lines.empty()) FailInLine(kErrPastEndOfFile, 1);
  // The first line must equal the signature exactly; a mismatch means another kind of file, not a
  // read error.
  if (lines[0] != kMoladimSignature) throw NotThisKindOfFile{};
  if (lines.size() < 2) FailInLine(kErrPastEndOfFile, 2);
  const std::vector<std::string> place = SplitFields(lines[1]);
  if (place.size() < 7) FailInLine(kErrPastEndOfFile, 2);
  // The seventh field must be a number before anything is filled in; otherwise the whole file
  // counts as another kind.
  try {
    ParseStrictNumber(place[6]);
  } catch (const ProgramError&) {
    throw NotThisKindOfFile{};
  }
  MoladimFileContent file;
  // Each choice field accepts only the listed values: place 1 or 2, method 0 to 2, daylight flag
  // -1 or 0.
  file.place.number = FieldChoice(place, 0, 2, {1, 2});
  file.place.method = FieldChoice(place, 1, 2, {0, 1, 2});
  file.place.place = ReadPlaceFields(place, 2, 2);
  file.place.daylightSaving = FieldChoice(place, 7, 2, {-1, 0});
  if (place.size() > 8) FailInLine(kErrTypeMismatch, 2);
  try {
    for (std::size_t i = 2; i < lines.size(); ++i) {
      // Only the very last line may be blank; a blank line earlier reaches ReadRecord and fails
      // there.
      if (i + 1 == lines.size() && TrimmedText(lines[i]).empty()) break;  // a closing empty line
      file.records.push_back(ReadRecord(lines[i], int(i + 1), dayCountNow));
      // The raw line is kept only after its record has read, so `lines` and `records` stay
      // index-aligned.
      file.lines.push_back(lines[i]);
    }
    if (file.records.empty()) FailInLine(kErrPastEndOfFile, 3);
  } catch (const ProgramError& error) {
    file.error = error;
  }
  return file;
}

double DayCountInForce(const std::string& date, const std::string& time, float zone) {
  // Works on copies so the caller's texts stay as they are; only the day count is returned, and
  // the day of year is dropped.
  std::string d = date, t = time;
  double days = 0;
  std::int16_t dayOfYear = 0;
  DaysSinceJ2000Text(d, t, zone, days, dayOfYear);
  return days;
}

}  // namespace bq
