#pragma once
// The Qt open and save dialogs with the program's filter form, and the interface through which
// the windows ask for them, so that tests can give the answers.
#include <memory>
#include <optional>
#include <string>

namespace bq {

// `filter` in the form "Description (*.ext)|*.ext|..." pairs; `startName` the file name the
// dialog starts with. The chosen path, nothing on Cancel. The save dialog asks no overwrite
// question of its own: its callers ask their own.
std::optional<std::string> AskOpenFileName(const std::string& filter, const std::string& startName);
std::optional<std::string> AskSaveFileName(const std::string& filter, const std::string& startName);

// The open and save dialogs as a window asks for them (arguments and results as above).
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> openFile(const std::string& filter,
                                              const std::string& startName) = 0;
  virtual std::optional<std::string> saveFile(const std::string& filter,
                                              const std::string& startName) = 0;
};

// The dialogs one subsystem uses: the Qt dialogs unless a test has put its own in.
class FileDialogsSlot {
 public:
  FileDialogs& get();
  // Installs a replacement and returns the previous one (nullptr restores the Qt dialogs).
  std::shared_ptr<FileDialogs> replace(std::shared_ptr<FileDialogs> dialogs);

 private:
  std::shared_ptr<FileDialogs> dialogs_;
};

}  // namespace bq
