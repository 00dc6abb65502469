/*
 * Checks that NormalizeCalcMethod keeps stored methods 0, 1, 4 and 5 and maps retired 2 and 3 to
 * 4. It throws an invalid-call error listing the accepted values for negatives, fractions, values
 * above 5 and 32768, one past the 16-bit signed maximum.
 */
#include "engine/calc_method.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace bq {
namespace {

TEST(NormalizeCalcMethod, KeepsTheFourMethodsAndMapsTheRetiredOnes) {
  const std::pair<double, std::int16_t> cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {2, 4}, {3, 4}};
  for (auto [stored, method] : cases) EXPECT_EQ(NormalizeCalcMethod(stored), method) << stored;
}

TEST(NormalizeCalcMethod, RefusesEverythingElse) {
  for (double stored : {-1.0, 6.0, 4.5, 32768.0}) {
    try {
      NormalizeCalcMethod(stored);
      ADD_FAILURE() << stored << " accepted";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrInvalidCall);
      EXPECT_NE(e.description().find("0, 1, 4 and 5"), std::string::npos) << e.description();
    }
  }
}

}  // namespace
}  // namespace bq
