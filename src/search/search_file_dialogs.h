#pragma once
// The open and save dialogs of the search window's files. The program uses the Qt dialogs;
// tests install their own answers.
#include <memory>
#include <optional>
#include <string>

namespace bq {

class SearchFileDialogs {
 public:
  virtual ~SearchFileDialogs() = default;
  // `filter` in the form "Description (*.ext)|*.ext|..." pairs; `startName` the proposed
  // name. The chosen path, nothing on Cancel. The save dialog asks no overwrite question.
  virtual std::optional<std::string> openFile(const std::string& filter,
                                              const std::string& startName) = 0;
  virtual std::optional<std::string> saveFile(const std::string& filter,
                                              const std::string& startName) = 0;
};

SearchFileDialogs& searchFileDialogs();
// Installs a replacement and returns the previous one (nullptr restores the Qt dialogs).
std::shared_ptr<SearchFileDialogs> setSearchFileDialogs(std::shared_ptr<SearchFileDialogs> dialogs);

}  // namespace bq
