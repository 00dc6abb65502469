/*
 * Asks std::filesystem::exists with an error_code, so a failing query answers Unanswered instead
 * of throwing; FileExists counts Unanswered as absent.
 */
#include "common/file_checks.h"

#include <system_error>

namespace bq {

FileCheck CheckFile(const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) return FileCheck::Unanswered;
  return exists ? FileCheck::Exists : FileCheck::Missing;
}

bool FileExists(const std::filesystem::path& path) {
  return CheckFile(path) == FileCheck::Exists;
}

}  // namespace bq
