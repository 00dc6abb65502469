#include "platform/help_pages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/errors.h"
#include "platform/data_folder.h"

namespace bq {

QString HelpPagePath(int topic) {
  const QString page = topic == kHelpContents ? QStringLiteral("index.html")
                                              : QString::number(topic) + ".html";
  return QDir(ShippedFolder("help")).filePath(page);
}

bool ShowHelpTopic(int topic) {
  const QString path = HelpPagePath(topic);
  if (!QFileInfo(path).isFile()) {
    messageBoxes().inform("Can't find the help page \"" + QDir::toNativeSeparators(path).toStdString() +
                              "\"!",
                          kProgramName);
    return false;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace bq
