// How the reader gathers the chunks read from the serial port into sentences.
#include "gps/nmea_line_buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The "\r" at the end of the second chunk is not enough: the line is handed out only once its "\n"
// arrives.
TEST(NmeaLineBufferTest, ASentenceSplitOverTwoChunksIsTakenOnceWhenItsLineEndArrives) {
  NmeaLineBuffer buffer;
  EXPECT_THAT(buffer.take("$GPGLL,4916.45,N,123"), IsEmpty());
  EXPECT_THAT(buffer.take("11.12,W,225444,A*31\r"), IsEmpty());
  // The "$GPGSA" after the line end is held back as the unfinished rest.
  EXPECT_THAT(buffer.take("\n$GPGSA"), ElementsAre("$GPGLL,4916.45,N,12311.12,W,225444,A*31"));
}

TEST(NmeaLineBufferTest, EveryCompleteLineOfAChunkIsTakenOnceInOrder) {
  NmeaLineBuffer buffer;
  EXPECT_THAT(buffer.take("$A*00\r\n$B*00\r\n$C"), ElementsAre("$A*00", "$B*00"));
  EXPECT_THAT(buffer.take("*00\r\n"), ElementsAre("$C*00"));
  // A lone line end produces no empty sentence.
  EXPECT_THAT(buffer.take("\r\n"), IsEmpty());
}

// The chunk starting with "$" throws away the held "$GPRMC,1235" instead of joining the two.
TEST(NmeaLineBufferTest, AChunkBeginningWithADollarDropsTheUnfinishedRest) {
  NmeaLineBuffer buffer;
  EXPECT_THAT(buffer.take("$GPRMC,1235"), IsEmpty());
  EXPECT_THAT(buffer.take("$GPGLL,,,,,,V*00\r\n"), ElementsAre("$GPGLL,,,,,,V*00"));
}

TEST(NmeaLineBufferTest, BlankLinesAreSkippedAndBlanksAroundALineTrimmed) {
  NmeaLineBuffer buffer;
  EXPECT_THAT(buffer.take("$A*00\r\n\r\n   \r\n  $B*00  \r\n"), ElementsAre("$A*00", "$B*00"));
}

// Noise without line ends (a wrong baud rate) must not pile up without bound.
TEST(NmeaLineBufferTest, AnOverlongUnfinishedRestIsDropped) {
  NmeaLineBuffer buffer;
  // One character past the limit, so the held "$GP" is dropped together with the noise.
  const std::string noise(NmeaLineBuffer::kMaxUnfinished + 1, '~');
  EXPECT_THAT(buffer.take("$GP"), IsEmpty());
  EXPECT_THAT(buffer.take(noise), IsEmpty());
  // The buffer starts afresh, so the sentence arrives without its dropped "$GP" prefix.
  EXPECT_THAT(buffer.take("LL*00\r\n"), ElementsAre("LL*00"));
}

}  // namespace
}  // namespace bq::test
