/*
 * Formats a time stamp as the system locale's short date and long time, joined by one blank.
 */
#include "platform/general_date.h"

#include <QLocale>

namespace bq {

std::string GeneralDateText(const QDateTime& instant) {
  const QLocale locale = QLocale::system();
  return (locale.toString(instant.date(), QLocale::ShortFormat) + " " +
          locale.toString(instant.time(), QLocale::LongFormat))
      .toStdString();
}

}  // namespace bq
