#pragma once
// Questions about files asked in a form that never throws: a name part too long for the file
// system, a folder that cannot be read or a loop of links is an answer, not an exception.
#include <filesystem>

namespace bq {

enum class FileCheck {
  Exists,      // a file or folder of that name is there
  Missing,     // nothing of that name is there
  Unanswered,  // the system cannot tell (the name or a folder on its way is unusable)
};

// What the file system says of `path`.
FileCheck CheckFile(const std::filesystem::path& path);

// Whether `path` is known to exist: false when it is missing or the system cannot tell.
bool FileExists(const std::filesystem::path& path);

}  // namespace bq
