#include "common/text_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/errors.h"

namespace bq {
namespace {

[[noreturn]] void Fail(int number) { throw ProgramError(number, ErrorDescription(number)); }

// Length of the number at the start of s (sign, digits, point, exponent), 0 when none.
std::size_t NumberPrefixLength(const std::string& s, std::size_t from) {
  std::size_t i = from;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expStart = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j > expStart) i = j;
  }
  return i - from;
}

// Whether a number text (as NumberPrefixLength finds it) is 1 or more in magnitude, judged by
// its decimal exponent: digits before the point after leading zeros, or minus the zeros after
// it, plus the written exponent (clamped, so that a long exponent cannot overflow).
bool AtLeastOne(const char* first, const char* last) {
  if (first < last && (*first == '+' || *first == '-')) ++first;
  long scale = 0;
  bool seenPoint = false, seenDigit = false;
  for (; first < last && *first != 'e' && *first != 'E'; ++first) {
    if (*first == '.') {
      seenPoint = true;
    } else if (*first != '0' || seenDigit) {
      if (!seenDigit && seenPoint) break;  // first digit after the point: scale is set
      seenDigit = true;
      if (!seenPoint) ++scale;
    } else if (seenPoint) {
      --scale;  // a zero after the point before any other digit
    }
  }
  const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
  long exponent = 0;
  if (e < last) {
    const bool negative = e + 1 < last && e[1] == '-';
    for (const char* d = e + 1; d < last; ++d)
      if (std::isdigit(static_cast<unsigned char>(*d)) && exponent < 100000)
        exponent = exponent * 10 + (*d - '0');
    if (negative) exponent = -exponent;
  }
  return scale + exponent > 0;
}

// The number of the text's prefix. One too large for a double raises ProgramError 6
// (overflow); one too small for it reads as 0.
double ConvertPrefix(const std::string& s, std::size_t from, std::size_t length) {
  std::size_t start = from;
  if (s[start] == '+') ++start;
  const char* last = s.data() + from + length;
  double value = 0;
  if (std::from_chars(s.data() + start, last, value).ec == std::errc::result_out_of_range) {
    if (AtLeastOne(s.data() + start, last)) Fail(kErrOverflow);
    return s[start] == '-' ? -0.0 : 0.0;
  }
  return value;
}

}  // namespace

double ParseStrictNumber(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) Fail(kErrTypeMismatch);
  const std::size_t length = NumberPrefixLength(text, first);
  if (length == 0 || text.find_first_not_of(" \t", first + length) != std::string::npos)
    Fail(kErrTypeMismatch);
  return ConvertPrefix(text, first, length);
}

double LeadingNumber(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return 0;
  const std::size_t length = NumberPrefixLength(text, first);
  return length == 0 ? 0 : ConvertPrefix(text, first, length);
}

std::int16_t ToInt16(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -32768 && r <= 32767)) Fail(kErrOverflow);
  return static_cast<std::int16_t>(r);
}

std::int32_t ToInt32(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Fail(kErrOverflow);
  return static_cast<std::int32_t>(r);
}

float ToSingle(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) Fail(kErrOverflow);
  return static_cast<float>(value);
}

std::string PlainNumber(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string s(buffer, result.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::string GeneralNumber(double value, int significantDigits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, significantDigits);
  return std::string(buffer, result.ptr);
}

std::string ShortNumber(double value) {
  return (value < 0 ? "" : " ") + PlainNumber(value);
}

std::string PlainSingle(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = 0;  // the float's shortest decimal, read back as a double
  std::from_chars(buffer, result.ptr, widened);
  return PlainNumber(widened);
}

std::string ShortSingle(float value) {
  return (value < 0 ? "" : " ") + PlainSingle(value);
}

std::string SignColumnSingle(float value) {
  std::string text = ShortSingle(value);
  const std::size_t zero = text.find_first_not_of(" -");
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  return text;
}

std::string DecimalText(double value, int minDecimals, int maxDecimals) {
  char buffer[400];  // the largest double in fixed notation with 15 decimals fits
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
  std::string s(buffer, result.ptr);
  const std::size_t point = s.find('.');
  if (point == std::string::npos) return s;
  std::size_t keep = s.size();
  while (keep > point + 1 + std::size_t(minDecimals) && s[keep - 1] == '0') --keep;
  if (keep == point + 1) --keep;  // no decimals left: no point either
  s.resize(keep);
  return s;
}

}  // namespace bq
