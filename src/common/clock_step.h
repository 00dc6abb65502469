#pragma once
// The clock's time step from the time-lapse fields.
#include <array>
#include <cstdint>

namespace bq {

// The step in hours of `fields` (layout of ClockSettings::timeLapseFields: 1 days, 2 hours,
// 3 minutes, 4 seconds, 5 years; 0 unused): years x 8760 + days x 24 + hours as whole hours,
// plus minutes / 60 and seconds / 3600. The whole hours are summed in 32 bits, so steps of
// four years and more (beyond 32767 hours) still come out right.
double ClockStepHours(const std::array<std::int16_t, 6>& fields);

}  // namespace bq
