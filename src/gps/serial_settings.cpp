/*
 * Builds and reads the "rate,parity,data,stop" connection text, and picks which baud-rate list
 * entry to preselect.
 */
#include "gps/serial_settings.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <vector>

namespace bq {

std::string GpsSettingsForRate(const std::string& rate) { return rate + ",N,8,1"; }

int PreselectedBaudRate(const std::string& savedSettings) {
  // With no comma, find gives npos and substr takes the whole text; an empty text gives an empty
  // rate, which matches no entry.
  const std::string rate = savedSettings.substr(0, savedSettings.find(','));
  int chosen = 0;
  for (int i = 0; i < int(kGpsBaudRates.size()); ++i) {
    if (rate == kGpsBaudRates[std::size_t(i)]) return i;
    // The fallback is found in the same pass. "9600,N,8,1" returns 3 before reaching it, and ""
    // ends with 6.
    if (std::strcmp(kGpsBaudRates[std::size_t(i)], "38400") == 0) chosen = i;
  }
  return chosen;
}

std::optional<SerialSettings> ReadSerialSettings(const std::string& text) {
  std::vector<std::string> fields;
  // Empty fields are kept, so "9600,,8,1" has four fields and fails only at the parity check.
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (fields.size() != 4) return std::nullopt;
  SerialSettings settings;
  const std::string& rate = fields[0];
  // from_chars accepts a leading "-", hence the positive check below. The end test makes "9600x"
  // fail.
  const auto [end, error] =
      std::from_chars(rate.data(), rate.data() + rate.size(), settings.baudRate);
  if (rate.empty() || error != std::errc() || end != rate.data() + rate.size() ||
      settings.baudRate <= 0)
    return std::nullopt;
  if (fields[1].size() != 1) return std::nullopt;
  // Parity is accepted in either case and stored upper-case: "e" becomes 'E'.
  settings.parity = char(std::toupper(static_cast<unsigned char>(fields[1][0])));
  if (std::string("NEOMS").find(settings.parity) == std::string::npos) return std::nullopt;
  if (fields[2].size() != 1 || fields[2][0] < '5' || fields[2][0] > '8') return std::nullopt;
  settings.dataBits = fields[2][0] - '0';
  settings.stopBits = fields[3];
  if (settings.stopBits != "1" && settings.stopBits != "1.5" && settings.stopBits != "2")
    return std::nullopt;
  return settings;
}

}  // namespace bq
