#pragma once
// The clock's time step, shared by the clock, the time-lapse dialog and the searches.
#include <array>
#include <cstdint>

namespace bq {

// The step in hours from the time-lapse fields (index 1 days, 2 hours, 3 minutes,
// 4 seconds, 5 years; index 0 unused): whole hours years × 8760 + days × 24 + hours
// (a year counts 365 days), summed in 32 bits so that any 16-bit fields fit, plus
// minutes / 60 and seconds / 3600.
double ClockStepHours(const std::array<std::int16_t, 6>& timeLapseFields);

}  // namespace bq
