#include "platform/system_time_zone.h"

#include <cmath>

namespace bq {

std::int16_t ReadTimeZone(const QTimeZone& zone, const QDateTime& at, std::int16_t& daylight,
                          std::int32_t& biasHours) {
  if (!zone.isValid() || !at.isValid()) return 0;
  const double biasMinutes = -zone.standardTimeOffset(at) / 60.0;
  biasHours = static_cast<std::int32_t>(std::nearbyint(biasMinutes / 60));
  daylight = zone.isDaylightTime(at) ? -1 : 0;
  return -1;
}

std::int16_t ReadSystemTimeZone(std::int16_t& daylight, std::int32_t& biasHours) {
  return ReadTimeZone(QTimeZone::systemTimeZone(), QDateTime::currentDateTimeUtc(), daylight,
                      biasHours);
}

}  // namespace bq
