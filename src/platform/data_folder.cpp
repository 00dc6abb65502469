/*
 * Finds the program's shipped data folders and prepares the per-user folder from them before it
 * becomes the program folder.
 */
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "common/program_folder.h"

namespace bq {
QString ShippedFolder(const QString& name) {
  const QString installed = QCoreApplication::applicationDirPath() + "/data/" + name;
  if (QDir(installed).exists()) return installed;
  // BQ_SOURCE_DATA_DIR is fixed at build time, so a program run from its build tree still finds
  // its data.
  return QStringLiteral(BQ_SOURCE_DATA_DIR) + "/" + name;
}

bool SeedProgramFolder(const QString& folder, const QString& shippedFolder) {
  QDir dir(folder);
  // mkpath creates any missing parent folders as well, and succeeds when the folder already
  // exists.
  if (!dir.mkpath(".")) return false;
  const QDir shipped(shippedFolder);
  // Only plain files at the top level are copied; subfolders are not.
  for (const QString& name : shipped.entryList(QDir::Files)) {
    const QString target = dir.filePath(name);
    if (!QFile::exists(target)) QFile::copy(shipped.filePath(name), target);
  }
  return true;
}

bool SetUpProgramFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!SeedProgramFolder(folder, ShippedFolder("program"))) return false;
  // The program folder is set only after seeding succeeded, so a failure leaves it unchanged.
  SetProgramFolder(folder.toStdString());
  return true;
}
}  // namespace bq
