#pragma once
// Replacing a user's file in one step, and clearing what an interrupted replacement left.
#include <filesystem>
#include <string>

namespace bq {

// Writes `bytes` to a new file "<name>.XXXXXX" beside `file`, flushes it to the disk and then
// renames it over `file`, so that `file` is always either the old one or the whole new one.
// A failure removes the new file, leaves `file` as it was and raises ProgramError 75
// (path/file access error).
void ReplaceFileContents(const std::filesystem::path& file, const std::string& bytes);

// Removes from `folder` what a replacement killed half-way leaves behind: "<name>.XXXXXX"
// (six letters or digits) for each of the program's own data files, and the place list's
// re-sort copy "brellworl.tmp" (it exists only while a re-sort runs). Run it only while no
// replacement runs, after the single-instance lock is taken. Failures are ignored.
void RemoveReplacementLeftovers(const std::filesystem::path& folder);

}  // namespace bq
