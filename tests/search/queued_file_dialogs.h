#pragma once
// File dialogs answered from queues, installed for a test's life, and a file's bytes: for
// the tests that save and open the search window's files.
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "search/search_file_dialogs.h"

namespace bq::test {

// Answers the file dialogs from queues and counts them; an empty queue answers Cancel.
class QueuedDialogs : public SearchFileDialogs {
 public:
  std::deque<std::string> opens, saves;
  int saveDialogs = 0;
  std::optional<std::string> openFile(const std::string&, const std::string&) override {
    return Next(opens);
  }
  std::optional<std::string> saveFile(const std::string&, const std::string&) override {
    ++saveDialogs;
    return Next(saves);
  }

 private:
  static std::optional<std::string> Next(std::deque<std::string>& queue) {
    if (queue.empty()) return std::nullopt;
    std::string path = queue.front();
    queue.pop_front();
    return path;
  }
};

// Installs `dialogs` while it lives; the dialogs before come back afterwards.
class InstalledDialogs {
 public:
  explicit InstalledDialogs(std::shared_ptr<SearchFileDialogs> dialogs)
      : previous_(setSearchFileDialogs(std::move(dialogs))) {}
  ~InstalledDialogs() { setSearchFileDialogs(previous_); }
  InstalledDialogs(const InstalledDialogs&) = delete;
  InstalledDialogs& operator=(const InstalledDialogs&) = delete;

 private:
  std::shared_ptr<SearchFileDialogs> previous_;
};

inline std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace bq::test
