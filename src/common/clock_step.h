#pragma once
// The clock's time step, shared by the clock, the time-lapse dialog and the searches.
#include <array>
#include <cstdint>

namespace bq {

// The clock's interval in milliseconds, whoever sets it (the time-lapse dialog, the
// orientation file, a played script): a timer at 0 ms would fire without pause.
inline constexpr std::int32_t kMinClockInterval = 1;
inline constexpr std::int32_t kMaxClockInterval = 60000;
inline constexpr const char* kClockIntervalRefusal =
    "The clock cycle must be a number of milliseconds from 1 to 60000.";

// The step in hours from the time-lapse fields (index 1 days, 2 hours, 3 minutes,
// 4 seconds, 5 years; index 0 unused): whole hours years × 8760 + days × 24 + hours
// (a year counts 365 days), summed in 32 bits so that any 16-bit fields fit, plus
// minutes / 60 and seconds / 3600.
double ClockStepHours(const std::array<std::int16_t, 6>& timeLapseFields);

}  // namespace bq
