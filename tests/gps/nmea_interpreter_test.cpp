// The sentence interpreter on the sentences of the NMEA 0183 standard's own examples: the
// events each raises, in order, and what it does with checksums, short and bad sentences.
#include "gps/nmea_interpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/text_numbers.h"

namespace bq::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// `body` (from "$" up to the "*") with its NMEA checksum: the exclusive or of the characters
// between "$" and "*", as two upper-case hexadecimal digits.
std::string WithChecksum(const std::string& body) {
  // Starts at index 1 so the leading "$" stays out of the sum; the first character is skipped even
  // when it is not a "$". Each byte is XORed as an unsigned char, so the sum never exceeds 0xFF
  // and "%02X" always writes exactly two digits into the three-byte buffer, with room for the
  // terminating NUL.
  unsigned sum = 0;
  for (std::size_t i = 1; i < body.size(); ++i) sum ^= static_cast<unsigned char>(body[i]);
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", sum);
  return body + "*" + digits;
}

// An interpreter whose events are written down as "Event arguments" lines.
class Recorder {
 public:
  // The interpreter gets the recording callbacks and an error callback that only counts restarts.
  // interpreter_ is declared after events, restarts and onFixObtained, so those members are
  // constructed before the interpreter that holds callbacks into them.
  Recorder() : interpreter_(Events(), [this] { ++restarts; }) {}

  // Returns the interpreter's own verdict; the tests compare it with each case's `accepted` flag.
  bool Parse(const std::string& sentence) { return interpreter_.Parse(sentence); }

  std::vector<std::string> events;
  int restarts = 0;                     // calls of the error path
  std::function<void()> onFixObtained;  // runs inside the FixObtained event

 private:
  // Builds one callback per event, each appending a single "Name value" line to `events`, so a
  // test can compare the whole ordered sequence of events with one matcher.
  NmeaEvents Events() {
    NmeaEvents e;
    // Factory for events that carry text: the value is recorded exactly as the interpreter
    // formatted it.
    auto text = [this](const char* name) {
      return [this, name](const std::string& value) {
        events.push_back(std::string(name) + " " + value);
      };
    };
    // Factory for events that carry a double, written through PlainNumber so expected lines can
    // hold values such as "0.9".
    auto number = [this](const char* name) {
      return [this, name](double value) {
        events.push_back(std::string(name) + " " + PlainNumber(value));
      };
    };
    // Factory for the std::int16_t events; the 16-bit type is why the bad-field cases reject
    // values past 32767.
    auto integer = [this](const char* name) {
      return [this, name](std::int16_t value) {
        events.push_back(std::string(name) + " " + std::to_string(value));
      };
    };
    // Latitude comes before longitude, both as the interpreter's text, e.g. 4916.45 N, 12311.12 W
    // recorded as "49.27417 -123.18533" (49 + 16.45/60 and -(123 + 11.12/60)).
    e.PositionReceived = [this](const std::string& lat, const std::string& lon) {
      events.push_back("PositionReceived " + lat + " " + lon);
    };
    e.TimeChanged = text("TimeChanged");
    e.DateChanged = text("DateChanged");
    e.BearingReceived = number("BearingReceived");
    e.SpeedReceived = number("SpeedReceived");
    // The line is pushed before the hook runs, so a throwing hook still leaves "FixObtained"
    // recorded.
    e.FixObtained = [this] {
      events.push_back("FixObtained");
      if (onFixObtained) onFixObtained();
    };
    e.FixLost = [this] { events.push_back("FixLost"); };
    // Recorded in the callback's argument order, with azimuth before elevation, whereas a GSV
    // group lists elevation first: the group 14,25,170,00 is recorded as "SatelliteReceived 5 14
    // 170 25 0".
    e.SatelliteReceived = [this](std::int16_t n, std::int16_t prn, std::int16_t azimuth,
                                 std::int16_t elevation, std::int16_t snr) {
      events.push_back("SatelliteReceived " + std::to_string(n) + " " + std::to_string(prn) + " " +
                       std::to_string(azimuth) + " " + std::to_string(elevation) + " " +
                       std::to_string(snr));
    };
    e.HDOPReceived = number("HDOPReceived");
    e.VDOPReceived = number("VDOPReceived");
    e.PDOPReceived = number("PDOPReceived");
    e.PositionFixReceived = text("PositionFixReceived");
    e.SatellitesUsedReceived = integer("SatellitesUsedReceived");
    e.AltitudeReceived = number("AltitudeReceived");
    e.AltitudeUnitsReceived = text("AltitudeUnitsReceived");
    e.GeoidSeparationReceived = number("GeoidSeparationReceived");
    e.GeoidSeparationUnitsReceived = text("GeoidSeparationUnitsReceived");
    e.DGPSageReceived = integer("DGPSageReceived");
    e.DGPSstationIDReceived = text("DGPSstationIDReceived");
    e.AutoManModeReceived = text("AutoManModeReceived");
    e.Mode3DReceived = text("Mode3DReceived");
    // The channel number is folded into the event name, giving lines such as "Ch1SatReceived 4";
    // channels are numbered from 1.
    e.ChSatReceived = [this](int channel, std::int16_t prn) {
      events.push_back("Ch" + std::to_string(channel) + "SatReceived " + std::to_string(prn));
    };
    e.SatellitesInViewReceived = integer("SatellitesInViewReceived");
    return e;
  }

  NmeaInterpreter interpreter_;
};

// One parameterised case: `accepted` is the expected return of Parse, and `events` is the exact
// ordered list of lines the sentence must raise.
struct SentenceCase {
  const char* name;
  std::string sentence;
  bool accepted;
  std::vector<std::string> events;
};

// Lets gtest print the case name instead of dumping the struct's bytes when a case fails.
void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.name; }

class SentenceTest : public ::testing::TestWithParam<SentenceCase> {};

// Each case gets a fresh Recorder, so GSV state carried from earlier sentences cannot leak between
// cases. Even rejected sentences must not take the error path.
TEST_P(SentenceTest, RaisesTheEventsOfItsFieldsInOrder) {
  Recorder recorder;
  EXPECT_EQ(recorder.Parse(GetParam().sentence), GetParam().accepted);
  EXPECT_THAT(recorder.events, ElementsAreArray(GetParam().events));
  EXPECT_EQ(recorder.restarts, 0);
}

// Kept whole so the bad-field tests can check that a connection keeps reading after a rejected
// sentence.
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

// Worked values: latitude 4807.038 gives 48 + 7.038/60 = 48.1173. GSV message 2 numbers its four
// groups from (2-1)*4+1 = 5. A group with an empty SNR is skipped but still uses an index, hence
// "2". A minute value of 59.99999 rounds to 49.0 at five decimals. Only "a" replaces the final
// checksum digit "A", so the lower-case case fails on case alone. The GN talker fails despite a
// correct checksum. Time "12" splits into "12::".
INSTANTIATE_TEST_SUITE_P(
    StandardExamples, SentenceTest,
    ::testing::Values(
        SentenceCase{
            "Rmc",
            kRmc,
            true,
            {"TimeChanged 12:35:19 GMT", "FixObtained", "PositionReceived 48.1173 11.51667",
             "SpeedReceived 22.4", "BearingReceived 84.4", "DateChanged 23/03/94"}},
        SentenceCase{"RmcLowerCaseChecksum", kRmc.substr(0, kRmc.size() - 1) + "a", false, {}},
        SentenceCase{
            "OtherTalkerWithGoodChecksum",
            WithChecksum("$GNRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"),
            false,
            {}},
        SentenceCase{"Gga",
                     kGga,
                     true,
                     {"TimeChanged 12:35:19 GMT", "PositionReceived 48.1173 11.51667",
                      "PositionFixReceived Valid SPS", "SatellitesUsedReceived 8",
                      "HDOPReceived 0.9", "AltitudeReceived 545.4", "AltitudeUnitsReceived M",
                      "GeoidSeparationReceived 46.9", "GeoidSeparationUnitsReceived M"}},
        SentenceCase{
            "GgaQualitySix", WithChecksum("$GPGGA,,,,,,6"), true, {"PositionFixReceived Invalid"}},
        SentenceCase{
            "Gsa",
            "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39",
            true,
            {"AutoManModeReceived Auto 2D/3D", "Mode3DReceived 3D", "Ch1SatReceived 4",
             "Ch2SatReceived 5", "Ch3SatReceived 0", "Ch4SatReceived 9", "Ch5SatReceived 12",
             "Ch6SatReceived 0", "Ch7SatReceived 0", "Ch8SatReceived 24", "Ch9SatReceived 0",
             "Ch10SatReceived 0", "Ch11SatReceived 0", "Ch12SatReceived 0", "PDOPReceived 2.5",
             "HDOPReceived 1.3", "VDOPReceived 2.1"}},
        SentenceCase{"GsvSecondMessage",
                     "$GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00*74",
                     true,
                     {"SatellitesInViewReceived 11", "SatelliteReceived 5 14 170 25 0",
                      "SatelliteReceived 6 16 208 57 39", "SatelliteReceived 7 18 296 67 40",
                      "SatelliteReceived 8 19 246 40 0"}},
        SentenceCase{"GsvThirdMessageEndsEarly",
                     "$GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,00*4D",
                     true,
                     {"SatellitesInViewReceived 11", "SatelliteReceived 9 22 67 42 42",
                      "SatelliteReceived 10 24 311 14 43", "SatelliteReceived 11 27 244 5 0"}},
        SentenceCase{"GsvEmptySignalSkipsTheSatellite",
                     WithChecksum("$GPGSV,1,1,02,14,25,170,,16,57,208,39"),
                     true,
                     {"SatellitesInViewReceived 2", "SatelliteReceived 2 16 208 57 39"}},
        SentenceCase{
            "Gll",
            "$GPGLL,4916.45,N,12311.12,W,225444,A*31",
            true,
            {"PositionReceived 49.27417 -123.18533", "TimeChanged 22:54:44 GMT", "FixObtained"}},
        SentenceCase{
            "GllVoid",
            WithChecksum("$GPGLL,4916.45,N,12311.12,W,225444,V"),
            true,
            {"PositionReceived 49.27417 -123.18533", "TimeChanged 22:54:44 GMT", "FixLost"}},
        SentenceCase{"SouthAndEast",
                     WithChecksum("$GPGLL,4807.038,S,01131.000,E,,"),
                     true,
                     {"PositionReceived -48.1173 11.51667"}},
        SentenceCase{"OneDigitDegrees",
                     WithChecksum("$GPGLL,0807.038,N,00000.000,W,,"),
                     true,
                     {"PositionReceived 8.1173 0.0"}},
        SentenceCase{"ZeroSouthHasNoSign",
                     WithChecksum("$GPGLL,0000.000,S,00000.000,W,,"),
                     true,
                     {"PositionReceived 0.0 0.0"}},
        SentenceCase{"MinutesRoundUpToTheNextDegree",
                     WithChecksum("$GPGLL,4859.99999,N,01131.000,E,,"),
                     true,
                     {"PositionReceived 49.0 11.51667"}},
        SentenceCase{"PositionNeedsAllFourFields",
                     WithChecksum("$GPGLL,4916.45,N,12311.12,,225444,A"),
                     true,
                     {"TimeChanged 22:54:44 GMT", "FixObtained"}},
        SentenceCase{"FractionalSeconds",
                     WithChecksum("$GPGLL,,,,,123519.25,X"),
                     true,
                     {"TimeChanged 12:35:19.25 GMT"}},
        SentenceCase{"SevenCharacterTime",
                     WithChecksum("$GPGLL,,,,,123519.,"),
                     true,
                     {"TimeChanged 12:35:19 GMT"}},
        SentenceCase{"ShortTimeAndDate",
                     WithChecksum("$GPRMC,12,,,,,,,,2303"),
                     true,
                     {"TimeChanged 12:: GMT", "DateChanged 23/03/"}},
        SentenceCase{
            "CutShortAfterFieldEight",
            WithChecksum("$GPGGA,123519,4807.038,N,01131.000,E,2,08,0.9"),
            true,
            {"TimeChanged 12:35:19 GMT", "PositionReceived 48.1173 11.51667",
             "PositionFixReceived Valid DGPS", "SatellitesUsedReceived 8", "HDOPReceived 0.9"}},
        SentenceCase{"IntegersRoundHalfToEven",
                     WithChecksum("$GPGGA,,,,,,,8.5,,,,,,12.5"),
                     true,
                     {"SatellitesUsedReceived 8", "DGPSageReceived 12"}},
        SentenceCase{"DifferentialFields",
                     WithChecksum("$GPGGA,,,,,,,,,,,,,3,0120"),
                     true,
                     {"DGPSageReceived 3", "DGPSstationIDReceived 0120"}},
        SentenceCase{"NoChecksum", "$GPGLL,4916.45,N,12311.12,W,225444,A", false, {}},
        SentenceCase{"TooShort", "*0", false, {}}, SentenceCase{"OnlyAChecksum", "*00", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A present field that does not read as it must: the whole sentence is dropped (none of its
// events is raised) and the connection stays (no error path).
struct BadFieldCase {
  // Used only for the case name printed on failure.
  const char* name;
  // Built with WithChecksum, so the checksum is always right and only the bad field can cause
  // rejection.
  std::string sentence;
};

// Prints the case name when a case fails, as for SentenceCase.
void PrintTo(const BadFieldCase& c, std::ostream* out) { *out << c.name; }

class BadFieldTest : public ::testing::TestWithParam<BadFieldCase> {};

// The case fails unless Parse returns false and no event is raised. That holds even for fields,
// such as time and position, that come before the bad one. Unlike a throwing handler, it must not
// take the error path.
TEST_P(BadFieldTest, DropsTheSentenceAndKeepsTheConnection) {
  Recorder recorder;
  EXPECT_FALSE(recorder.Parse(GetParam().sentence));
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_EQ(recorder.restarts, 0);
  // The next good sentence is read as ever.
  EXPECT_TRUE(recorder.Parse(kRmc));
  EXPECT_THAT(recorder.events, Contains("FixObtained"));
}

// Worked limits: 32768 is one past the std::int16_t maximum of 32767. GSV message m numbers its
// first satellite (m-1)*4+1, so message 32767 starts at 131065 and message 8193 starts at 32769,
// both too large. Message -8192 gives -32771, below -32768. Latitude 9000.001 is 90 + 0.001/60,
// just past 90, and longitude 18000.001 is just past 180. The value 1E400 overflows a double.
INSTANTIATE_TEST_SUITE_P(
    Input, BadFieldTest,
    ::testing::Values(
        BadFieldCase{"SatellitesInUseNotANumber",
                     WithChecksum("$GPGGA,123519,4807.038,N,01131.000,E,1,x,0.9,545.4,M,46.9,M,,")},
        BadFieldCase{"BlankNumber", WithChecksum("$GPRMC,,A,,,,, ")},
        BadFieldCase{"IntegerBeyondSixteenBits", WithChecksum("$GPGGA,,,,,,,32768")},
        BadFieldCase{
            "LatitudeShorterThanItsDegrees", WithChecksum("$GPGLL,4,N,01131.000,E,,A")},
        BadFieldCase{
            "LongitudeShorterThanItsDegrees", WithChecksum("$GPGLL,4807.038,N,01,E,,A")},
        BadFieldCase{
            "MinutesBeyondTheDoubleRange", WithChecksum("$GPGLL,481E308,N,01131.000,E,,A")},
        BadFieldCase{"DegreesNotDigits", WithChecksum("$GPGLL,-807.038,N,01131.000,E,,A")},
        BadFieldCase{"GsaChannelNotANumber",
                     WithChecksum("$GPGSA,M,2,07,?")},
        BadFieldCase{"SatelliteIndexBeyondSixteenBits",
                     WithChecksum("$GPGSV,9,32767,1,01,02,003,04")},
        // Out of range: a garbled sentence, not a place on the earth.
        BadFieldCase{
            "MinutesTooLargeForADouble", WithChecksum("$GPGLL,481E400,N,01131.000,E,,A")},
        BadFieldCase{"LatitudeAndLongitudeBeyondTheEarth",
                     WithChecksum("$GPGGA,123519,9960.000,N,99999.000,E,1,08,0.9,545.4,M,46.9,M,,")},
        BadFieldCase{"LatitudeJustBeyondTheNorthPole",
                     WithChecksum("$GPGLL,9000.001,N,01131.000,E,,A")},
        BadFieldCase{"LongitudeJustBeyondTheDateLine",
                     WithChecksum("$GPRMC,,A,4807.038,S,18000.001,W")},
        BadFieldCase{"MessageNumber8193", WithChecksum("$GPGSV,3,8193,11,14,25,170,00")},
        BadFieldCase{"MessageNumberFarBelowZero",
                     WithChecksum("$GPGSV,3,-8192,11,14,25,170,00")}),
    [](const auto& info) { return std::string(info.param.name); });

// The poles and the date line themselves are positions, as is the last message number whose
// satellites still fit 16 bits.
TEST(NmeaInterpreterTest, EdgesOfTheRangesAreAccepted) {
  Recorder recorder;
  // 9000.000 S and 18000.000 W give exactly -90 and -180, which are accepted.
  EXPECT_TRUE(recorder.Parse(WithChecksum("$GPGLL,9000.000,S,18000.000,W,,")));
  // Message 8191 starts at (8191-1)*4+1 = 32761, so even a fourth group would reach only 32764.
  EXPECT_TRUE(recorder.Parse(WithChecksum("$GPGSV,3,8191,11,14,25,170,00")));
  EXPECT_THAT(recorder.events, ElementsAre("PositionReceived -90.0 -180.0",
                                           "SatellitesInViewReceived 11",
                                           "SatelliteReceived 32761 14 170 25 0"));
  EXPECT_EQ(recorder.restarts, 0);
}

// The hook throws inside FixObtained. Parse returns false, the events up to and including
// FixObtained stay recorded while the rest of the sentence's events are never raised, and the
// error callback runs once.
TEST(NmeaInterpreterTest, AFailureInAnEventHandlerTakesTheErrorPath) {
  Recorder recorder;
  recorder.onFixObtained = [] { throw std::runtime_error("handler failed"); };
  EXPECT_FALSE(recorder.Parse(kRmc));
  EXPECT_THAT(recorder.events, ElementsAre("TimeChanged 12:35:19 GMT", "FixObtained"));
  EXPECT_EQ(recorder.restarts, 1);
}

// The GSV message number and the satellite index carry over from one sentence to the next.
TEST(NmeaInterpreterTest, GsvKeepsItsMessageNumberAndIndexAcrossSentences) {
  Recorder recorder;
  // Message 2 starts at index 5; the three empty groups are skipped, and the fourth group is
  // reported as 8.
  ASSERT_TRUE(recorder.Parse(WithChecksum("$GPGSV,3,2,09,,,,,,,,,,,,,30,10,100,20")));
  EXPECT_THAT(recorder.events,
              ElementsAre("SatellitesInViewReceived 9", "SatelliteReceived 8 30 100 10 20"));
  // The Recorder is kept so the interpreter's GSV state carries over; only the recorded lines are
  // cleared.
  recorder.events.clear();
  // An empty message number keeps 2.
  ASSERT_TRUE(recorder.Parse(WithChecksum("$GPGSV,3,,09,31,11,101,21")));
  EXPECT_THAT(recorder.events,
              ElementsAre("SatellitesInViewReceived 9", "SatelliteReceived 5 31 101 11 21"));
  recorder.events.clear();
  // Message number 0 leaves the index at its last value, 8, for every group.
  ASSERT_TRUE(recorder.Parse(WithChecksum("$GPGSV,3,0,09,32,12,102,22,33,13,103,23")));
  EXPECT_THAT(recorder.events,
              ElementsAre("SatellitesInViewReceived 9", "SatelliteReceived 8 32 102 12 22",
                          "SatelliteReceived 8 33 103 13 23"));
}

TEST(NmeaInterpreterTest, AnotherKindOfSentenceRaisesNothing) {
  Recorder recorder;
  // A GP sentence with a correct checksum but of another kind returns false without events or a
  // restart.
  EXPECT_FALSE(recorder.Parse(WithChecksum("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")));
  // WithChecksum skips the first character, here the "G", so this line fails both for its missing
  // "$" and for its checksum; the test cannot tell which failure rejected it.
  EXPECT_FALSE(recorder.Parse(WithChecksum("GPRMC,123519,A")));  // no "$"
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_EQ(recorder.restarts, 0);
}

}  // namespace
}  // namespace bq::test
