/*
 * Builds the path of a topic's help page in the shipped "help" folder and opens it in the desktop
 * browser, telling the user by message when it cannot.
 */
#include "platform/help_pages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/errors.h"
#include "platform/data_folder.h"

namespace bq {

QString HelpPagePath(int topic) {
  // Example: topic 0 gives "index.html", topic 1070 gives "1070.html".
  const QString page = topic == kHelpContents ? QStringLiteral("index.html")
                                              : QString::number(topic) + ".html";
  return QDir(ShippedFolder("help")).filePath(page);
}

bool ShowHelpTopic(int topic) {
  const QString path = HelpPagePath(topic);
  const std::string shown = "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
  // Checked before opening, so a missing page gets its own message instead of a browser error.
  if (!QFileInfo(path).isFile()) {
    messageBoxes().inform("Can't find the help page " + shown + "!", kProgramName);
    return false;
  }
  // openUrl returns false when no application opens the file.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
    messageBoxes().inform("No browser could open the help page " + shown +
                              ". Open that file in a browser to read it.",
                          kProgramName);
    return false;
  }
  return true;
}

}  // namespace bq
