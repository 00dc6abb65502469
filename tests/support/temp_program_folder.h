#pragma once
// Points the program folder at a fresh temporary folder for the life of a test.
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "common/program_folder.h"

namespace bq::test {

class TempProgramFolder {
 public:
  TempProgramFolder() : previous_(ProgramFolder()) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("bq_test_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    SetProgramFolder(path_);
  }
  ~TempProgramFolder() {
    SetProgramFolder(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  // The names of what the folder holds.
  std::set<std::string> names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace bq::test
