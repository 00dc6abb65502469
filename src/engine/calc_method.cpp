/*
 * Maps a stored or scripted calculation-method value to one in use: 0, 1, 4 and 5 pass, 2 and 3
 * become 4, and anything else throws.
 */
#include "engine/calc_method.h"

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {

std::int16_t NormalizeCalcMethod(double value) {
  if (value == 0 || value == 1 || value == 4 || value == 5) return static_cast<std::int16_t>(value);
  if (value == 2 || value == 3) return 4;
  throw ProgramError(kErrInvalidCall,
                     "Calculation method " + PlainNumber(value) + " is not one of 0, 1, 4 and 5");
}

}  // namespace bq
