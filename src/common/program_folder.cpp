#include "common/program_folder.h"

namespace bq {
namespace {
std::filesystem::path& folder() {
  static std::filesystem::path path = std::filesystem::current_path();
  return path;
}
}  // namespace

const std::filesystem::path& ProgramFolder() { return folder(); }
void SetProgramFolder(const std::filesystem::path& path) { folder() = path; }
std::filesystem::path ProgramFile(const std::string& name) { return folder() / name; }
}  // namespace bq
