#pragma once
// The computer's time zone as the operating system reports it.
#include <QDateTime>
#include <QTimeZone>
#include <cstdint>

namespace bq {

// ReadSystemTimeZone for `zone` at the instant `at`: returns -1 when the zone could be read,
// else 0 (outputs untouched). `daylight` becomes -1 while daylight time is in effect, else 0;
// `biasHours` the bias of local standard time from UTC (minutes west of Greenwich) divided
// by 60 and rounded half to even: 5 h 30 min east gives -6, 3 h 30 min west gives 4.
std::int16_t ReadTimeZone(const QTimeZone& zone, const QDateTime& at, std::int16_t& daylight,
                          std::int32_t& biasHours);

// The same for the computer's own zone now.
std::int16_t ReadSystemTimeZone(std::int16_t& daylight, std::int32_t& biasHours);

}  // namespace bq
