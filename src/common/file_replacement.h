#pragma once
// Replacing a file in one step, and clearing what an interrupted replacement left. Every file
// the program writes over goes through here.
#include <filesystem>
#include <string>
#include <string_view>

namespace bq {

// A new version of `file`, written in pieces and then put in its place in one step, so that
// `file` is always either the old one or the whole new one. The new version has no name while
// it is written where the system allows it (an unnamed file in the same folder); elsewhere it
// is written as "<name>.~XXXXXX" beside `file`. Either way, a kill between writing and renaming
// can leave "<name>.~XXXXXX", which the next replacement of the same file removes. A `file`
// that cannot be written (RequireWritable) is not replaced. Every failure raises ProgramError 75
// (path/file access error) and leaves `file` as it was.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path file);
  // Drops the new version unless commit() has run.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void write(std::string_view bytes);
  // Flushes the new version to the disk, renames it over `file` (which keeps its permissions;
  // a new file gets those of any new file) and removes the leftovers of earlier replacements.
  void commit();

 private:
  void abandon();

  std::filesystem::path file_;
  std::string named_;  // the named temporary file; empty while the new version has no name
  int fd_ = -1;
};

// Raises ProgramError 75 (path/file access error) when `file` exists and cannot be written:
// this user may not write it, or its mode lets nobody write it (made read-only, it is left
// alone by root too, whom no permission stops). That the folder would allow a new file to be
// renamed over it does not count: a read-only file is the user's word that it stays as it is.
void RequireWritable(const std::filesystem::path& file);

// Replaces `file` with `bytes` as above.
void ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

// Removes from `folder` what a replacement killed half-way leaves behind: "<name>.~XXXXXX"
// (six letters or digits) for each file the program replaces there (its data and work files,
// the demonstration list, scripts, search files, the downloaded installer), and the place
// list's re-sort copy "brellworl.tmp" (it exists only while a re-sort runs). Run it only while
// no replacement runs, after the single-instance lock is taken. Failures are ignored.
void RemoveReplacementLeftovers(const std::filesystem::path& folder);

}  // namespace bq
