#include "common/clock_step.h"

namespace bq {

double ClockStepHours(const std::array<std::int16_t, 6>& fields) {
  const std::int32_t wholeHours = std::int32_t{fields[5]} * 8760 + std::int32_t{fields[1]} * 24 +
                                  fields[2];
  return wholeHours + fields[3] / 60.0 + fields[4] / 3600.0;
}

}  // namespace bq
