#include "common/save_note.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "common/errors.h"
#include "common/regular_file_reader.h"
#include "common/regular_file_removal.h"

namespace bq {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTailLength = 6;
constexpr std::string_view kNoteEnd = "end of note";
// A note lists at most this many copies, so that a start reads no more than that of it.
constexpr std::size_t kMaxListedCopies = 1000;

fs::path NotePath(const fs::path& folder, const std::vector<std::string>& files) {
  return folder / (files.front() + ".save-note");
}

// The largest note NoteSaveStarting writes: its most copies, each a line, then its last line.
std::uintmax_t LargestNote(const std::vector<std::string>& files) {
  std::size_t longest = 0;
  for (const std::string& file : files) longest = std::max(longest, file.size());
  return kMaxListedCopies * (longest + 1 + kTailLength + 1) + kNoteEnd.size() + 1;
}

// Whether `tail` is taken for the writer's draw for a temporary name: six letters, in both
// cases, in no pattern a person would give a copy ("backup", "BACKUP", "Backup").
bool IsDrawnTail(std::string_view tail) {
  const auto isLower = [](unsigned char c) { return std::islower(c) != 0; };
  const auto isUpper = [](unsigned char c) { return std::isupper(c) != 0; };
  if (tail.size() != kTailLength ||
      !std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalpha(c); }))
    return false;
  const bool allLower = std::all_of(tail.begin(), tail.end(), isLower);
  const bool allUpper = std::all_of(tail.begin(), tail.end(), isUpper);
  const bool capitalised =
      isUpper(tail.front()) && std::all_of(tail.begin() + 1, tail.end(), isLower);
  return !allLower && !allUpper && !capitalised;
}

// Whether `name` is the writer's temporary copy of one of `files`, by its name alone.
bool IsWritersCopyName(const std::string& name, const std::vector<std::string>& files) {
  return std::any_of(files.begin(), files.end(), [&name](const std::string& file) {
    return name.starts_with(file + '.') &&
           IsDrawnTail(std::string_view(name).substr(file.size() + 1));
  });
}

// Whether `name` is an empty "<file>.lock" or "<file>.lock.rmlock" of one of `files`: a writer
// killed before it wrote its process number leaves one, which other writers then wait on until
// it is old. A live writer's lock holds its process number, so it is never empty.
bool IsEmptyLock(const fs::path& folder, const std::string& name,
                 const std::vector<std::string>& files) {
  for (const std::string& file : files)
    for (const char* mark : {".lock", ".lock.rmlock"})
      if (name == file + mark) {
        std::error_code error;
        return fs::file_size(folder / name, error) == 0 && !error;
      }
  return false;
}

// The names of the writer's copies in `folder` now.
std::vector<std::string> WritersCopies(const fs::path& folder,
                                       const std::vector<std::string>& files) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsWritersCopyName(name, files)) names.push_back(name);
  }
  return names;
}

// Removes a file or a link at the note's name (the link itself, never what it names); anything
// else there is no note of the program's and stays.
void RemoveNote(const fs::path& note) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(note, error);
  if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(note, error);
}

// The copies a whole note at `note` lists; none when there is no whole note: nothing there, a
// note cut short (its save never began), or anything but a regular file of a note's size.
std::optional<std::set<std::string>> ListedCopies(const fs::path& note,
                                                  const std::vector<std::string>& files) {
  std::string text;
  try {
    text = ReadRegularFile(note, LargestNote(files), LinkAtName::Refused);
  } catch (const ProgramError&) {
    return std::nullopt;
  }
  std::set<std::string> listed;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == kNoteEnd) return listed;
    listed.insert(line);
  }
  return std::nullopt;
}

}  // namespace

void NoteSaveStarting(const fs::path& folder, const std::vector<std::string>& files) {
  const fs::path note = NotePath(folder, files);
  RemoveNote(note);
  const std::vector<std::string> copies = WritersCopies(folder, files);
  if (copies.size() > kMaxListedCopies) return;
  std::string text;
  for (const std::string& name : copies) text += name + '\n';
  text += std::string(kNoteEnd) + '\n';
  // Made anew, never opened: whatever holds the name by now (a link, a pipe) refuses it.
  const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  FILE* out = ::fdopen(fd, "w");
  if (!out) {
    ::close(fd);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
}

void NoteSaveEnded(const fs::path& folder, const std::vector<std::string>& files) {
  RemoveNote(NotePath(folder, files));
}

void RemoveSaveLeftovers(const fs::path& folder, const std::vector<std::string>& files) {
  const fs::path note = NotePath(folder, files);
  if (const std::optional<std::set<std::string>> listed = ListedCopies(note, files))
    RemoveRegularFiles(folder, [&](const std::string& name) {
      return IsWritersCopyName(name, files) ? !listed->contains(name)
                                            : IsEmptyLock(folder, name, files);
    });
  RemoveNote(note);
}

}  // namespace bq
