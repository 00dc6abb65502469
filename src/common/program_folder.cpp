#include "common/program_folder.h"

#include <system_error>

namespace bq {
namespace {
// The working folder until start-up sets it; "." where the system cannot name that folder.
std::filesystem::path& folder() {
  static std::filesystem::path path = [] {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
  }();
  return path;
}
}  // namespace

const std::filesystem::path& ProgramFolder() { return folder(); }
void SetProgramFolder(const std::filesystem::path& path) { folder() = path; }
std::filesystem::path ProgramFile(const std::string& name) { return folder() / name; }
}  // namespace bq
