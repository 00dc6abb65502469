/*
 * Formats a double with up to 15 significant digits.
 */
#include "orrery_map/number_text.h"

#include <QString>

namespace bq {

std::string FifteenDigitText(double value) {
  return QString::number(value, 'g', 15).toStdString();
}

}  // namespace bq
