#pragma once
// The GPS connection text ("38400,N,8,1": baud rate, parity, data bits, stop bits) and the
// baud rates the setup window offers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace bq {

// The entries of the setup window's baud-rate list, in its order.
inline constexpr std::array<const char*, 10> kGpsBaudRates = {
    "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "128000", "256000"};

// The connection text for a baud rate: the rate followed by ",N,8,1".
std::string GpsSettingsForRate(const std::string& rate);

// The position in kGpsBaudRates of the entry equal to the stored text's rate (its text before
// the first comma); that of "38400" when none is (nothing stored, say).
int PreselectedBaudRate(const std::string& savedSettings);

// A connection text taken apart.
struct SerialSettings {
  std::int32_t baudRate = 0;   // bits per second, positive
  char parity = 'N';           // N none, E even, O odd, M mark, S space
  int dataBits = 8;            // 5 to 8
  std::string stopBits = "1";  // "1", "1.5" or "2"
};
// The settings of a connection text; none when it is not four fields of those kinds (a text a
// serial port does not accept).
std::optional<SerialSettings> ReadSerialSettings(const std::string& text);

}  // namespace bq
