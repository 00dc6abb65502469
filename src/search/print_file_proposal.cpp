/*
 * Picks the path a printout file is proposed under, falling back to the home folder and numbering
 * the name until no existing file has it.
 */
#include "search/print_file_proposal.h"

#include <QDir>
#include <QFileInfo>

namespace bq {

QString ProposedPrintFile(const QString& documents, const QString& home, const QString& name) {
  const QFileInfo folder(documents);
  const QDir dir(folder.isDir() && folder.isWritable() ? documents : home);
  const QFileInfo file(name);
  QString path = dir.filePath(name);
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = dir.filePath(file.completeBaseName() + QString(" (%1).").arg(n) + file.suffix());
  return path;
}

}  // namespace bq
