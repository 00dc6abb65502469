#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

int ErrorOf(double (*reader)(const std::string&), const std::string& text) {
  try {
    reader(text);
  } catch (const ProgramError& error) {
    return error.number();
  }
  return 0;
}

// A number beyond the double range is a bad number for both readers, never 0.
TEST(NumberRange, TooLargeForADoubleIsAnOverflow) {
  for (const char* text : {"1e400", "-1e400", "1E+309", " 123456789e301 ", "0.001e312",
                           "1e99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf(ParseStrictNumber, text), kErrOverflow);
    EXPECT_EQ(ErrorOf(LeadingNumber, text), kErrOverflow);
  }
  EXPECT_EQ(ErrorOf(LeadingNumber, "1e400 degrees"), kErrOverflow);
}

// Numbers too small for a double are as near 0 as it comes; the largest doubles still read.
TEST(NumberRange, TinyNumbersReadAsZeroAndLargeOnesAsThemselves) {
  for (const char* text : {"1e-400", "-1e-400", "0.0000001e-320", "1000e-330"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseStrictNumber(text), 0.0);
    EXPECT_EQ(LeadingNumber(text), 0.0);
  }
  EXPECT_EQ(ParseStrictNumber("1.7976931348623157e308"), 1.7976931348623157e308);
  EXPECT_EQ(LeadingNumber("-1e308"), -1e308);
}

}  // namespace
}  // namespace bq
