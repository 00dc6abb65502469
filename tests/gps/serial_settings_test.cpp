// The connection text: the rate the setup window preselects and the texts a port accepts.
#include "gps/serial_settings.h"

#include <gtest/gtest.h>

namespace bq::test {
namespace {

// Each stored rate that is in the list is preselected by itself. The empty text and "57600,N,8,1"
// both fall back to 38400. A bare "4800" still selects 4800, even though ReadSerialSettings
// refuses that text.
TEST(SerialSettingsTest, TheStoredRateIsPreselectedAnd38400WhenNoneMatches) {
  const std::pair<std::string, std::string> cases[] = {
      {"256000,N,8,1", "256000"}, {"56000,N,8,1", "56000"}, {"1200,N,8,1", "1200"}, {"", "38400"},
      {"57600,N,8,1", "38400"},   {"4800", "4800"}};
  // PreselectedBaudRate gives an index into kGpsBaudRates, so the check compares the rate text
  // found there; the stored text is printed when a case fails.
  for (const auto& [stored, selected] : cases)
    EXPECT_EQ(kGpsBaudRates[std::size_t(PreselectedBaudRate(stored))], selected) << stored;
}

TEST(SerialSettingsTest, AConnectionTextIsTheRateWithNoParityEightDataBitsAndOneStopBit) {
  EXPECT_EQ(GpsSettingsForRate("4800"), "4800,N,8,1");
  const std::optional<SerialSettings> settings = ReadSerialSettings("4800,N,8,1");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->baudRate, 4800);
  EXPECT_EQ(settings->parity, 'N');
  EXPECT_EQ(settings->dataBits, 8);
  EXPECT_EQ(settings->stopBits, "1");
  // Parity typed as "e" is read as 'E', and stop bits stay text, so "1.5" comes back unchanged.
  const std::optional<SerialSettings> other = ReadSerialSettings("9600,e,7,1.5");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->parity, 'E');
  EXPECT_EQ(other->dataBits, 7);
  EXPECT_EQ(other->stopBits, "1.5");
}

TEST(SerialSettingsTest, TextsAPortDoesNotAcceptAreRefused) {
  // Refused: too few or too many fields, a rate that is no number, negative, zero, fractional or
  // too large, parity Q, nine data bits and three stop bits.
  for (const char* text :
       {"", "4800", "4800,N,8", "4800,N,8,1,0", "x,N,8,1", "-4800,N,8,1", "0,N,8,1", "4800.5,N,8,1",
        "4800,Q,8,1", "4800,N,9,1", "4800,N,8,3", "99999999999,N,8,1"})
    EXPECT_FALSE(ReadSerialSettings(text)) << text;
}

}  // namespace
}  // namespace bq::test
