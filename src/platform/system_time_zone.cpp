/*
 * Converts a Qt time zone into the daylight flag, the bias and the daylight offset, all in
 * minutes, that start-up uses.
 */
#include "platform/system_time_zone.h"

namespace bq {

std::int16_t ReadTimeZone(const QTimeZone& zone, const QDateTime& at, std::int16_t& daylight,
                          std::int32_t& biasMinutes, std::int32_t& daylightMinutes) {
  if (!zone.isValid()) return 0;
  daylight = zone.isDaylightTime(at) ? -1 : 0;
  // Qt gives seconds east of UTC. Negating and dividing by 60 turns 19800 (5 h 30 min east) into
  // -330.
  biasMinutes = -zone.standardTimeOffset(at) / 60;
  daylightMinutes = daylight == -1 ? zone.daylightTimeOffset(at) / 60 : 0;
  return -1;
}

std::int16_t ReadSystemTimeZone(std::int16_t& daylight, std::int32_t& biasMinutes,
                                std::int32_t& daylightMinutes) {
  return ReadTimeZone(QTimeZone::systemTimeZone(), QDateTime::currentDateTime(), daylight,
                      biasMinutes, daylightMinutes);
}

}  // namespace bq
