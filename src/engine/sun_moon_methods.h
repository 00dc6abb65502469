#pragma once
// The two branches of SunMoon, one per family of calculation methods.
#include <cstdint>

#include "engine/sun_moon_types.h"

namespace bq {

// Methods 0 and 1 (element sets of the sun, almanac or orbital-element moon); with `reuse`
// the ecliptic values come from `result` and only the place-dependent steps run.
void ElementMethodsSunMoon(const ObserverInstant& in, SunMoonResult& result, int method,
                           bool reuse);

// Methods 4 and 5 (series theory); calcMethod is passed on to mooncool.
void SeriesMethodsSunMoon(const ObserverInstant& in, SunMoonResult& result,
                          std::int16_t& calcMethod);

}  // namespace bq
