#include "gps/nmea_interpreter.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "common/call_hook.h"
#include "common/errors.h"
#include "common/place_ranges.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

// A field whose value no receiver can mean (a latitude of 100, a message number that numbers
// satellites beyond 16 bits): the sentence is dropped as garbled, without a restart.
struct OutOfRangeField : std::runtime_error {
  OutOfRangeField() : std::runtime_error("field out of range") {}
};

// The NMEA 0183 checksum of `sentence`: the exclusive or of the 8-bit codes of its characters
// up to the first "*", "$" left out, as two upper-case hexadecimal digits ("00", "0A", "6A").
std::string ComputeChecksum(const std::string& sentence) {
  unsigned value = 0;
  for (const char c : sentence) {
    if (c == '*') break;
    if (c != '$') value ^= static_cast<unsigned char>(c);
  }
  const char* digits = "0123456789ABCDEF";
  return {digits[value >> 4], digits[value & 15]};
}

// Whether `sentence` ends in "*" and two digits equal to its checksum; the comparison is
// exact, so lower-case digits fail.
bool IsChecksumValid(const std::string& sentence) {
  const std::size_t n = sentence.size();
  if (n < 3 || sentence[n - 3] != '*') return false;
  return sentence.compare(n - 2, 2, ComputeChecksum(sentence)) == 0;
}

// The fields of a sentence, numbered from 0 (the identifier with its "$"), without the "*"
// and the checksum; empty fields are kept.
std::vector<std::string> SplitSentence(const std::string& sentence) {
  const std::string body = sentence.size() > 3 ? sentence.substr(0, sentence.size() - 3) : sentence;
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = body.find(',', start);
    fields.push_back(body.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Field n; a position past the last field reads as empty.
const std::string& Field(const std::vector<std::string>& fields, std::size_t n) {
  static const std::string empty;
  return n < fields.size() ? fields[n] : empty;
}

// Up to `length` characters of `text` from the 1-based position `start`; empty past the end.
std::string Mid(const std::string& text, std::size_t start,
                std::size_t length = std::string::npos) {
  return start - 1 < text.size() ? text.substr(start - 1, length) : std::string();
}

// A decimal number field; ProgramError 13 when it does not read as one.
double ReadDouble(const std::string& field) { return ParseStrictNumber(field); }

// An integer field: a decimal number rounded half to even; ProgramError 13 when it does not
// read as a number, OutOfRangeField outside -32768 to 32767.
std::int16_t ReadInteger(const std::string& field) {
  const double value = std::nearbyint(ParseStrictNumber(field));
  if (!(value >= -32768 && value <= 32767)) throw OutOfRangeField{};
  return static_cast<std::int16_t>(value);
}

// "hhmmss" with an optional fraction as "hh:mm:ss" plus the fraction, then " GMT".
std::string ParseUtcTime(const std::string& field) {
  std::string text = Mid(field, 1, 2) + ":" + Mid(field, 3, 2) + ":" + Mid(field, 5, 2);
  if (field.size() > 7) text += Mid(field, 7);
  return text + " GMT";
}

// "ddmmyy" as "dd/mm/yy".
std::string ParseUtcDate(const std::string& field) {
  return Mid(field, 1, 2) + "/" + Mid(field, 3, 2) + "/" + Mid(field, 5, 2);
}

// A latitude ("ddmm.mmmm", `degreeDigits` 2) or longitude ("dddmm.mmmm", 3) field as decimal
// degrees rounded to five decimals. The degrees must be digits (ProgramError 13 otherwise, 5
// when the field is too short); the minutes are the number at the start of the rest, 0 when
// there is none; a value beyond the double range, or one outside `range`, is OutOfRangeField.
double ParseAngle(const std::string& field, std::size_t degreeDigits, ValueRange range) {
  if (field.size() < degreeDigits)
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  for (std::size_t i = 0; i < degreeDigits; ++i)
    if (!std::isdigit(static_cast<unsigned char>(field[i])))
      throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  const double degrees = std::stoi(field.substr(0, degreeDigits));
  double minutes = 0;
  try {
    minutes = LeadingNumber(field.substr(degreeDigits));
  } catch (const ProgramError&) {
    throw OutOfRangeField{};
  }
  const double rounded = std::nearbyint((degrees + minutes / 60) * 1e5) / 1e5;
  if (!range.holds(rounded)) throw OutOfRangeField{};
  return rounded;
}

// The index of the i-th satellite of GSV message `message`; OutOfRangeField when it does not
// fit 16 bits (message numbers beyond -8191 to 8191 give some that do not).
std::int16_t ReadSatelliteIndex(int i, std::int16_t message) {
  const double index = i + 4.0 * (message - 1);
  if (!(index >= -32768 && index <= 32767)) throw OutOfRangeField{};
  return static_cast<std::int16_t>(index);
}

// Decimal degrees with one to five decimals ("48.1173", "-123.18533", "49.0"); a zero is
// never written with a sign.
std::string AngleText(double degrees) { return DecimalText(degrees + 0.0, 1, 5); }

// A text field passed on as received.
std::string AsReceived(const std::string& field) { return field; }

// The fix quality code of GGA field 6 in words.
std::string ParseFixQuality(const std::string& field) {
  if (field == "1") return "Valid SPS";
  if (field == "2") return "Valid DGPS";
  if (field == "3") return "Valid PPS";
  return "Invalid";
}

// The selection mode of GSA field 1 in words.
std::string ParseAutoManMode(const std::string& field) {
  if (field == "A") return "Auto 2D/3D";
  if (field == "M") return "Forced 2D/3D";
  return "Unknown";
}

// The fix type of GSA field 2 in words.
std::string ParseFixMode(const std::string& field) {
  if (field == "2") return "2D";
  if (field == "3") return "3D";
  return "No Fix";
}

// Field n converted by `convert` and raised with `event`, when the field is present (not empty;
// a blank is present). The conversion runs, and may fail, whether or not anyone listens.
template <class Event, class Convert>
void RaiseIfPresent(const std::vector<std::string>& fields, std::size_t n, const Event& event,
                    Convert convert) {
  if (const std::string& field = Field(fields, n); !field.empty()) CallHook(event, convert(field));
}

}  // namespace

NmeaInterpreter::NmeaInterpreter(NmeaEvents events, std::function<void()> handleParseError)
    : events_(std::move(events)), handleParseError_(std::move(handleParseError)) {}

bool NmeaInterpreter::Parse(std::string sentence) {
  if (!IsChecksumValid(sentence)) return false;
  const Fields fields = SplitSentence(sentence);
  const std::string& id = fields[0];
  using Parser = void (NmeaInterpreter::*)(const Fields&);
  const Parser parser = id == "$GPGGA"   ? &NmeaInterpreter::ParseGPGGA
                        : id == "$GPGLL" ? &NmeaInterpreter::ParseGPGLL
                        : id == "$GPGSA" ? &NmeaInterpreter::ParseGPGSA
                        : id == "$GPGSV" ? &NmeaInterpreter::ParseGPGSV
                        : id == "$GPRMC" ? &NmeaInterpreter::ParseGPRMC
                                         : nullptr;
  if (!parser) return false;
  // A field that does not read drops the whole sentence, before any of its events is raised:
  // a run over a silent copy finds it. The receiver's connection stays.
  NmeaInterpreter silent(NmeaEvents{}, {});
  silent.gsvMessageNumber_ = gsvMessageNumber_;
  silent.satelliteIndex_ = satelliteIndex_;
  try {
    (silent.*parser)(fields);
  } catch (const std::exception&) {
    return false;
  }
  try {
    (this->*parser)(fields);
    return true;
  } catch (const std::exception&) {
    HandleParseError();
    return false;
  }
}

void NmeaInterpreter::ParseGPGGA(const Fields& f) {
  RaiseIfPresent(f, 1, events_.TimeChanged, ParseUtcTime);
  ParsePosition(f, 2);
  RaiseIfPresent(f, 6, events_.PositionFixReceived, ParseFixQuality);
  RaiseIfPresent(f, 7, events_.SatellitesUsedReceived, ReadInteger);
  RaiseIfPresent(f, 8, events_.HDOPReceived, ReadDouble);
  RaiseIfPresent(f, 9, events_.AltitudeReceived, ReadDouble);
  RaiseIfPresent(f, 10, events_.AltitudeUnitsReceived, AsReceived);
  RaiseIfPresent(f, 11, events_.GeoidSeparationReceived, ReadDouble);
  RaiseIfPresent(f, 12, events_.GeoidSeparationUnitsReceived, AsReceived);
  RaiseIfPresent(f, 13, events_.DGPSageReceived, ReadInteger);
  RaiseIfPresent(f, 14, events_.DGPSstationIDReceived, AsReceived);
}

void NmeaInterpreter::ParseGPGLL(const Fields& f) {
  ParsePosition(f, 1);
  RaiseIfPresent(f, 5, events_.TimeChanged, ParseUtcTime);
  ParseFixStatus(Field(f, 6));
}

void NmeaInterpreter::ParseGPGSA(const Fields& f) {
  RaiseIfPresent(f, 1, events_.AutoManModeReceived, ParseAutoManMode);
  RaiseIfPresent(f, 2, events_.Mode3DReceived, ParseFixMode);
  for (int channel = 1; channel <= 12; ++channel) {
    const std::string& prn = Field(f, std::size_t(channel) + 2);
    CallHook(events_.ChSatReceived, channel, prn.empty() ? std::int16_t(0) : ReadInteger(prn));
  }
  RaiseIfPresent(f, 15, events_.PDOPReceived, ReadDouble);
  RaiseIfPresent(f, 16, events_.HDOPReceived, ReadDouble);
  RaiseIfPresent(f, 17, events_.VDOPReceived, ReadDouble);
}

// Each group of four fields is one satellite; the index numbers the satellites of one cycle of
// messages from 1 (message 2 gives 5 to 8).
void NmeaInterpreter::ParseGPGSV(const Fields& f) {
  if (const std::string& count = Field(f, 1); !count.empty()) ReadInteger(count);  // checked only
  if (const std::string& number = Field(f, 2); !number.empty()) {
    const std::int16_t read = ReadInteger(number);
    ReadSatelliteIndex(1, read), ReadSatelliteIndex(4, read);  // every index must fit
    gsvMessageNumber_ = read;
  }
  RaiseIfPresent(f, 3, events_.SatellitesInViewReceived, ReadInteger);
  for (int i = 1; i <= 4; ++i) {
    if (gsvMessageNumber_ != 0) satelliteIndex_ = ReadSatelliteIndex(i, gsvMessageNumber_);
    const std::size_t first = std::size_t(4 * i);
    bool complete = true;
    for (std::size_t k = first; k < first + 4; ++k) complete = complete && !Field(f, k).empty();
    if (!complete) continue;
    const std::int16_t prn = ReadInteger(f[first]);
    const std::int16_t elevation = ReadInteger(f[first + 1]);
    const std::int16_t azimuth = ReadInteger(f[first + 2]);
    const std::int16_t snr = ReadInteger(f[first + 3]);
    CallHook(events_.SatelliteReceived, satelliteIndex_, prn, azimuth, elevation, snr);
  }
}

void NmeaInterpreter::ParseGPRMC(const Fields& f) {
  RaiseIfPresent(f, 1, events_.TimeChanged, ParseUtcTime);
  ParseFixStatus(Field(f, 2));
  ParsePosition(f, 3);
  RaiseIfPresent(f, 7, events_.SpeedReceived, ReadDouble);
  RaiseIfPresent(f, 8, events_.BearingReceived, ReadDouble);
  RaiseIfPresent(f, 9, events_.DateChanged, ParseUtcDate);
}

void NmeaInterpreter::ParsePosition(const Fields& f, std::size_t first) {
  const std::string& lat = Field(f, first);
  const std::string& ns = Field(f, first + 1);
  const std::string& lon = Field(f, first + 2);
  const std::string& ew = Field(f, first + 3);
  if (lat.empty() || ns.empty() || lon.empty() || ew.empty()) return;
  const double latitude = ParseAngle(lat, 2, {0, kLatitudeRange.high});
  const double longitude = ParseAngle(lon, 3, {0, kLongitudeRange.high});
  const std::string latitudeText =
      AngleText(ns.find('N') != std::string::npos ? latitude : -latitude);
  const std::string longitudeText =
      AngleText(ew.find('W') != std::string::npos ? -longitude : longitude);
  CallHook(events_.PositionReceived, latitudeText, longitudeText);
}

// "A" raises FixObtained, "V" FixLost, anything else nothing.
void NmeaInterpreter::ParseFixStatus(const std::string& field) {
  if (field == "A") CallHook(events_.FixObtained);
  if (field == "V") CallHook(events_.FixLost);
}

void NmeaInterpreter::HandleParseError() { CallHook(handleParseError_); }

}  // namespace bq
