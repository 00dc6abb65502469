#pragma once
// The regional general date form of time stamps in printouts and result files.
#include <QDateTime>
#include <string>

namespace bq {

// The regional short date and long time of `instant`, separated by a blank.
std::string GeneralDateText(const QDateTime& instant);

}  // namespace bq
