/*
 * Turns the time-lapse dialog's 16-bit fields into one clock step in hours.
 */
#include "common/clock_step.h"

namespace bq {

double ClockStepHours(const std::array<std::int16_t, 6>& f) {
  const std::int32_t wholeHours =
      std::int32_t{f[5]} * 8760 + std::int32_t{f[1]} * 24 + std::int32_t{f[2]};
  return wholeHours + f[3] / 60.0 + f[4] / 3600.0;
}

}  // namespace bq
