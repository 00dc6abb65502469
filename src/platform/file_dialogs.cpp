/*
 * Converts the program's pipe-separated filter strings to Qt's form and runs Qt's open or save
 * dialog over the active window. FileDialogsSlot hands out a FileDialogs implementation, creating
 * the Qt-backed one on first use; replace lets another implementation be put in and returns the
 * one it displaces.
 */
#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/modal_on_top.h"

namespace bq {
namespace {

// "Description|pattern|Description|pattern" becomes Qt's "Description;;Description".
QString QtFilter(const std::string& filter) {
  // Example: "Text (*.txt)|*.txt|All (*.*)|*.*" splits into four parts; the even ones give "Text
  // (*.txt);;All (*.*)", and Qt takes the patterns from the parentheses.
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(";;");
}

// The dialog over the active window, starting at `startName` (its folder, and the file selected).
std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode, const std::string& filter,
                                       const std::string& startName) {
  QFileDialog dialog(QApplication::activeWindow(), {}, QString::fromStdString(startName),
                     QtFilter(filter));
  dialog.setAcceptMode(mode);
  // An open dialog accepts only a file that already exists; a save dialog leaves the overwrite
  // question to its callers.
  if (mode == QFileDialog::AcceptOpen)
    dialog.setFileMode(QFileDialog::ExistingFile);
  else
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (ExecAboveKeptOnTop(dialog) != QDialog::Accepted) return std::nullopt;
  // value(0) gives an empty string when nothing is selected, which is treated as Cancel.
  const QString name = dialog.selectedFiles().value(0);
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace

std::optional<std::string> AskOpenFileName(const std::string& filter,
                                           const std::string& startName) {
  return AskFileName(QFileDialog::AcceptOpen, filter, startName);
}

std::optional<std::string> AskSaveFileName(const std::string& filter,
                                           const std::string& startName) {
  return AskFileName(QFileDialog::AcceptSave, filter, startName);
}

namespace {

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> openFile(const std::string& filter,
                                      const std::string& startName) override {
    return AskOpenFileName(filter, startName);
  }
  std::optional<std::string> saveFile(const std::string& filter,
                                      const std::string& startName) override {
    return AskSaveFileName(filter, startName);
  }
};

}  // namespace

FileDialogs& FileDialogsSlot::get() {
  // Created on first use, so get always has an object to return.
  if (!dialogs_) dialogs_ = std::make_shared<QtFileDialogs>();
  return *dialogs_;
}

std::shared_ptr<FileDialogs> FileDialogsSlot::replace(std::shared_ptr<FileDialogs> dialogs) {
  // With nothing installed yet, a fresh Qt implementation is returned, so the caller can put it
  // back later to restore the normal dialogs.
  auto previous = dialogs_ ? dialogs_ : std::make_shared<QtFileDialogs>();
  dialogs_ = std::move(dialogs);
  return previous;
}

}  // namespace bq
