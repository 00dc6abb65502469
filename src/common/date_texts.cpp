/*
 * Reads and writes the program's date and time texts. The readers trim the text, then move one
 * cursor through it: ReadDigits and ReadMonthPrefix return -1 without moving it when they fail,
 * Expect raises type mismatch at a wrong separator, and a last check of the cursor and of each
 * field's range catches what remains. The writers build fixed forms from TwoDigitText and the
 * month prefixes.
 */
#include "common/date_texts.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <strings.h>

#include "common/errors.h"

namespace bq {
namespace {

constexpr std::array<const char*, 12> kMonthPrefixes = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

[[noreturn]] void Mismatch() {
  throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
}

// Reads minDigits..maxDigits digits at pos and moves pos past them; -1 when there are none
// or more than maxDigits.
int ReadDigits(const std::string& s, std::size_t& pos, std::size_t minDigits,
               std::size_t maxDigits) {
  // The whole digit run is measured first, so a month "123" is refused rather than read as 12 with
  // a stray 3 left over.
  std::size_t end = pos;
  while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
  const std::size_t count = end - pos;
  if (count < minDigits || count > maxDigits) return -1;
  const int value = std::stoi(s.substr(pos, count));
  pos = end;
  return value;
}

void Expect(const std::string& s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) Mismatch();
  ++pos;
}

int ReadMonthPrefix(const std::string& s, std::size_t& pos) {
  for (std::size_t m = 0; m < kMonthPrefixes.size(); ++m) {
    // The size test keeps the three-character compare inside the text; the match ignores letter
    // case, so "sep" and "SEP" both give 9.
    if (s.size() >= pos + 3 && strncasecmp(s.c_str() + pos, kMonthPrefixes[m], 3) == 0) {
      pos += 3;
      return static_cast<int>(m) + 1;
    }
  }
  return -1;
}

}  // namespace

std::string TrimmedText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string TwoDigitText(long long value) {
  // The %02lld format pads to at least two characters: 5 gives "05", while 123 stays "123"; 24
  // bytes hold any long long with its sign.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

CivilDate ReadDateText(const std::string& text) {
  const std::string s = TrimmedText(text);
  std::size_t pos = 0;
  CivilDate date;
  // A leading letter picks the civil form and anything else the slashed form; "Sep-6-2023" gives
  // month 9, day 6, year 2023.
  if (!s.empty() && std::isalpha(static_cast<unsigned char>(s[0]))) {
    date.month = ReadMonthPrefix(s, pos);
    Expect(s, pos, '-');
    date.day = ReadDigits(s, pos, 1, 2);
    Expect(s, pos, '-');
  } else {
    date.month = ReadDigits(s, pos, 1, 2);
    Expect(s, pos, '/');
    date.day = ReadDigits(s, pos, 1, 2);
    Expect(s, pos, '/');
  }
  date.year = ReadDigits(s, pos, 1, 4);
  // The cursor must stand at the text's end, so trailing characters are refused; a -1 from a
  // failed read falls outside every range checked here.
  if (pos != s.size() || date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > MonthLength(date.year, date.month))
    Mismatch();
  return date;
}

ClockTime ReadTimeText(const std::string& text) {
  const std::string s = TrimmedText(text);
  std::size_t pos = 0;
  ClockTime time;
  time.hours = ReadDigits(s, pos, 1, 2);
  Expect(s, pos, ':');
  time.minutes = ReadDigits(s, pos, 1, 2);
  // Seconds stay 0 when the text stops after the minutes.
  if (pos < s.size()) {
    Expect(s, pos, ':');
    time.seconds = ReadDigits(s, pos, 1, 2);
  }
  if (pos != s.size() || time.hours < 0 || time.hours > 24 || time.minutes < 0 ||
      time.minutes > 59 || time.seconds < 0 || time.seconds > 59)
    Mismatch();
  return time;
}

std::string DateText(const CivilDate& date) {
  return TwoDigitText(date.month) + "/" + TwoDigitText(date.day) + "/" + std::to_string(date.year);
}

std::string CivilDateText(const CivilDate& date) {
  // The month indexes the prefix table, so it must be 1..12, as ReadDateText ensures for the dates
  // it returns.
  return std::string(kMonthPrefixes[date.month - 1]) + "-" + std::to_string(date.day) + "-" +
         std::to_string(date.year);
}

std::string PaddedCivilDateText(const CivilDate& date) {
  return std::string(kMonthPrefixes[date.month - 1]) + "-" + TwoDigitText(date.day) + "-" +
         std::to_string(date.year);
}

std::string TimeText(const ClockTime& time) {
  return TwoDigitText(time.hours) + ":" + TwoDigitText(time.minutes) + ":" +
         TwoDigitText(time.seconds);
}

std::string WeekdayName(std::int16_t weekday) {
  static constexpr std::array<const char*, 7> kNames = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

}  // namespace bq
