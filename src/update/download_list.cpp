/*
 * Turns the address text from the update server into at most one download entry. The entry's file
 * name comes from the installer's extension, and its target is that file in the program folder.
 */
#include "update/download_list.h"

#include <QUrl>

#include "common/program_folder.h"

namespace bq {

QString InstallerFileName(const QString& address) {
  // Only the URL's path is tested, so an address whose ".exe" sits only in its query gives no
  // name.
  const QString path = QUrl(address.trimmed()).path();
  if (path.endsWith(".exe")) return QStringLiteral("BrellQuarnetpro_update.exe");
  if (path.endsWith(".msi")) return QStringLiteral("BrellQuarnetpro_update.msi");
  return {};
}

std::vector<DownloadTriple> BuildDownloadList(const QString& addressText) {
  const QString name = InstallerFileName(addressText);
  if (name.isEmpty()) return {};
  return {{addressText.trimmed(), ProgramFile(name.toStdString())}};
}

}  // namespace bq
