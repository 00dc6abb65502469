#pragma once
// The calculation methods that SunMoon knows, for readers of stored or scripted values.
#include <cstdint>

namespace bq {

// 0 Astronomical Almanac formulae, 1 mean orbital elements, 4 short lunar series (the
// default), 5 full lunar series. Returns the method to use for a stored or scripted value:
// 0, 1, 4 and 5 stand, 2 and 3 (methods no longer offered) become 4. Any other value,
// a fraction included, throws ProgramError 5 whose description says which values are
// accepted; the reader reports it and keeps the method in force.
std::int16_t NormalizeCalcMethod(double value);

}  // namespace bq
