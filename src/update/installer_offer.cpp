#include "update/installer_offer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "common/errors.h"

namespace bq {

namespace {
constexpr const char* kTitle = "Update installer";
}

bool AskToInstallUpdate(const std::string& fileName) {
  const std::string text =
      "The updates's download has completed successfully.\r\n"
      "\r\n"
      "Do you want to install this update at this time?\r\n"
      "\r\n"
      "(If you wish to install the update at this time, the Brellquarnet will close.\r\n"
      "If you choose to update later, you can find  the update file: " +
      fileName +
      "\r\n"
      "in your BrellQuarnet program directory.)";
  return messageBoxes().ask(text, kTitle, MessageBoxes::Buttons::YesNoCancel) ==
         MessageBoxes::Answer::Yes;
}

void HandOverInstaller(const std::filesystem::path& installer) {
  const std::filesystem::path folder = installer.parent_path();
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
  messageBoxes().inform("The update file " + installer.filename().string() +
                            " was not started: nothing can check that it is the genuine "
                            "installer.\r\n"
                            "Run it yourself from its folder:\r\n" +
                            folder.string(),
                        kTitle);
}

}  // namespace bq
