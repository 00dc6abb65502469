#include "common/file_replacement.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "common/regular_file_removal.h"

namespace bq {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailToWrite() {
  throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
}

// Writes all of `bytes` to `fd`; false on any failure.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// The files the program replaces in its own folder, by name and by extension.
constexpr std::array<const char*, 9> kReplacedFiles = {
    "orient.sav", "brellworl.sav", "brellworl.tmp", "Moladim.txt",
    "Demos.txt",  "Search.txt",    "Moons.txt",     "BrellQuarnetpro_update.exe",
    "BrellQuarnetpro_update.msi"};
constexpr std::array<const char*, 3> kReplacedExtensions = {".sci", ".ser", ".sea"};

// A temporary file is named "<base>.~XXXXXX" (six letters or digits). The "~" keeps the
// user's own files such as "Mine.ser.backup" out of the clean-up.
constexpr std::string_view kTemporaryMark = ".~";
constexpr std::size_t kSuffixLength = 6;

// Whether `name` is "<base>.~XXXXXX"; `base` then holds "<base>".
bool IsTemporaryName(const std::string& name, std::string& base) {
  const std::size_t tail = kTemporaryMark.size() + kSuffixLength;
  if (name.size() <= tail ||
      name.compare(name.size() - tail, kTemporaryMark.size(), kTemporaryMark) != 0)
    return false;
  if (!std::all_of(name.end() - kSuffixLength, name.end(),
                   [](unsigned char c) { return std::isalnum(c); }))
    return false;
  base = name.substr(0, name.size() - tail);
  return true;
}

bool IsReplacedFile(const std::string& name) {
  if (std::find(kReplacedFiles.begin(), kReplacedFiles.end(), name) != kReplacedFiles.end())
    return true;
  std::string extension = fs::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return std::find(kReplacedExtensions.begin(), kReplacedExtensions.end(), extension) !=
         kReplacedExtensions.end();
}

// The mode the replaced file keeps, or for a new file what any new file gets (0666 less the
// umask): a temporary file starts at 0600, and the user's other programs read these files.
mode_t ReplacementMode(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The name under which this process reaches its open file `fd`.
std::string OwnFdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file in `file`'s folder, open for writing; -1 where the system has none.
int OpenUnnamedFile(const fs::path& file) {
#ifdef O_TMPFILE
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // Naming it later goes through /proc; without that it could never take the file's place.
  if (fd >= 0 && ::access(OwnFdPath(fd).c_str(), F_OK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
#else
  (void)file;
  return -1;
#endif
}

// Gives the unnamed file `fd` the name "<file>.~XXXXXX"; that name, or empty on failure.
std::string NameUnnamedFile(int fd, const fs::path& file) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  const std::string source = OwnFdPath(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = file.string() + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kSuffixLength; ++i) name += kLetters[letter(random)];
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return name;
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

void RequireWritable(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return;  // a new file: the folder decides
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0)
    FailToWrite();
}

FileReplacement::FileReplacement(fs::path file) : file_(std::move(file)) {
  RequireWritable(file_);
  fd_ = OpenUnnamedFile(file_);
  if (fd_ < 0) {
    named_ = file_.string() + std::string(kTemporaryMark) + "XXXXXX";
    fd_ = ::mkostemp(named_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      named_.clear();
      FailToWrite();
    }
  }
  if (::fchmod(fd_, ReplacementMode(file_)) != 0) {
    abandon();
    FailToWrite();
  }
}

FileReplacement::~FileReplacement() { abandon(); }

void FileReplacement::write(std::string_view bytes) {
  if (fd_ < 0 || !WriteAll(fd_, bytes)) {
    abandon();
    FailToWrite();
  }
}

void FileReplacement::commit() {
  if (fd_ < 0) FailToWrite();
  bool done = ::fsync(fd_) == 0;
  if (done && named_.empty()) {
    named_ = NameUnnamedFile(fd_, file_);
    done = !named_.empty();
  }
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  std::error_code error;
  if (done && closed) fs::rename(named_, file_, error);
  if (!done || !closed || error) {
    abandon();
    FailToWrite();
  }
  named_.clear();
  const std::string name = file_.filename().string();
  RemoveRegularFiles(file_.has_parent_path() ? file_.parent_path() : fs::path("."),
                     [&name](const std::string& candidate) {
                       std::string base;
                       return IsTemporaryName(candidate, base) && base == name;
                     });
}

void FileReplacement::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::error_code error;
  if (!named_.empty()) fs::remove(named_, error);
  named_.clear();
}

void ReplaceFileContents(const fs::path& file, std::string_view bytes) {
  FileReplacement replacement(file);
  replacement.write(bytes);
  replacement.commit();
}

void RemoveReplacementLeftovers(const fs::path& folder) {
  RemoveRegularFiles(folder, [](const std::string& name) {
    std::string base;
    return name == "brellworl.tmp" || (IsTemporaryName(name, base) && IsReplacedFile(base));
  });
}

}  // namespace bq
