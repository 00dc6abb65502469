/*
 * Asks the user whether to install a finished download and, for installing, opens the installer's
 * folder instead of running the file. Both functions report through messageBoxes, and the folder
 * is opened through the replaceable folderOpener.
 */
#include "update/installer_offer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <string>

#include "common/errors.h"

namespace bq {

namespace {
constexpr const char* kTitle = "Update installer";
}

bool AskToInstallUpdate(const std::filesystem::path& installer) {
  const std::string text =
      "The updates's download has completed successfully.\r\n"
      "\r\n"
      "Do you want to install this update at this time?\r\n"
      "\r\n"
      "(If you wish to install the update at this time, the folder that holds the update file "
      "will open and the Brellquarnet will close.\r\n"
      "If you choose to update later, you can find  the update file: " +
      installer.filename().string() + "\r\nin the folder " + installer.parent_path().string() +
      ".)";
  // Only Yes counts; No and Cancel both return false.
  return messageBoxes().ask(text, kTitle, MessageBoxes::Buttons::YesNoCancel,
                            MessageBoxes::Icon::Information) ==
         MessageBoxes::Answer::Yes;
}

// A function-local static, created on first call and shared by every caller; it is returned by
// reference, so assigning to it replaces the opener for all later calls.
std::function<bool(const QUrl& folder)>& folderOpener() {
  static std::function<bool(const QUrl&)> open = [](const QUrl& folder) {
    return QDesktopServices::openUrl(folder);
  };
  return open;
}

bool HandOverInstaller(const std::filesystem::path& installer) {
  const std::filesystem::path folder = installer.parent_path();
  // On failure the user is told both paths, so the file can still be found by hand.
  if (!folderOpener()(QUrl::fromLocalFile(QString::fromStdString(folder.string())))) {
    messageBoxes().inform("The folder that holds the update could not be opened:\r\n" +
                              folder.string() + "\r\nThe update file is " +
                              installer.string() + ".",
                          kTitle, MessageBoxes::Icon::Exclamation);
    return false;
  }
  messageBoxes().inform("The update file is " + installer.string() +
                            ".\r\nIt was not started. Before you run it, make sure that it is "
                            "the genuine installer of the program's maker.",
                        kTitle, MessageBoxes::Icon::Information);
  return true;
}

}  // namespace bq
