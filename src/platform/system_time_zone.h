#pragma once
// The computer's time zone and daylight-saving state, as start-up reads them.
#include <QDateTime>
#include <QTimeZone>
#include <cstdint>

namespace bq {

// Reads `zone` at the instant `at`: returns -1 when the zone is valid, else 0 (and leaves the
// outputs alone). `daylight` becomes -1 when daylight time is in effect at `at`, else 0;
// `biasMinutes` the bias of the zone's standard time from UTC in minutes, west positive
// (-330 for 5 h 30 min east, 210 for 3 h 30 min west). The fraction of an hour is kept.
// `daylightMinutes` is how far daylight time in effect at `at` runs ahead of standard time
// (30 on Lord Howe Island, 60 in most zones), 0 in standard time.
std::int16_t ReadTimeZone(const QTimeZone& zone, const QDateTime& at, std::int16_t& daylight,
                          std::int32_t& biasMinutes, std::int32_t& daylightMinutes);

// The same for the computer's own zone now: the start-up hook readSystemTimeZone.
std::int16_t ReadSystemTimeZone(std::int16_t& daylight, std::int32_t& biasMinutes,
                                std::int32_t& daylightMinutes);

}  // namespace bq
