#include "shell/program_texts.h"

#include <QDate>

namespace bq {

QString VersionText() { return QStringLiteral("Version ") + QStringLiteral(BQ_VERSION); }

QString CopyrightText() {
  return QStringLiteral("The Brell Quarnet project, ") + QString::number(QDate::currentDate().year());
}

}  // namespace bq
