#include "update/download_list.h"

#include "common/program_folder.h"

namespace bq {

QString InstallerFileName(const QString& address) {
  if (address.contains(".exe")) return QStringLiteral("BrellQuarnetpro_update.exe");
  if (address.contains(".msi")) return QStringLiteral("BrellQuarnetpro_update.msi");
  return {};
}

std::vector<DownloadTriple> BuildDownloadList(const QString& addressText) {
  const QString name = InstallerFileName(addressText);
  if (name.isEmpty()) return {};
  return {{addressText.trimmed(), ProgramFile(name.toStdString())}};
}

}  // namespace bq
