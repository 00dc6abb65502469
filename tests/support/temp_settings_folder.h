#pragma once
// Points the settings store at a fresh temporary folder for the life of a test.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/settings_store.h"

namespace bq::test {

class TempSettingsFolder {
 public:
  TempSettingsFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("bq_settings_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    SetSettingsFolder(path_);
  }
  ~TempSettingsFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // The INI file of an application, as text (empty when it does not exist).
  std::string file(const std::string& application) const {
    std::ifstream in(path_ / (application + ".ini"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void writeFile(const std::string& application, const std::string& content) const {
    std::ofstream(path_ / (application + ".ini"), std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace bq::test
