#include "common/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <vector>
#include <system_error>

#include "common/errors.h"

namespace bq {
namespace {

[[noreturn]] void FailToWrite() {
  throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
}

// Writes all of `bytes` to `fd`; false on any failure.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// The data files of the program folder that are replaced through a temporary file.
constexpr std::array<const char*, 4> kReplacedFiles = {"orient.sav", "brellworl.sav",
                                                       "brellworl.tmp", "Moladim.txt"};

// Whether `name` is "<file>.XXXXXX" for one of the replaced files.
bool IsLeftover(const std::string& name) {
  for (const std::string file : kReplacedFiles) {
    if (name.size() != file.size() + 7 || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.')
      continue;
    bool suffix = true;
    for (std::size_t i = file.size() + 1; i < name.size(); ++i)
      suffix = suffix && std::isalnum(static_cast<unsigned char>(name[i]));
    if (suffix) return true;
  }
  return false;
}

// The mode the replaced file keeps, or for a new file what any new file gets (0666 less the
// umask): the temporary file starts at 0600, and the user's other programs read these files.
mode_t ReplacementMode(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void ReplaceFileContents(const std::filesystem::path& file, const std::string& bytes) {
  std::string temp = file.string() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) FailToWrite();
  const bool written = ::fchmod(fd, ReplacementMode(file)) == 0 && WriteAll(fd, bytes) &&
                       ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  std::error_code error;
  if (written && closed) std::filesystem::rename(temp, file, error);
  if (!written || !closed || error) {
    std::filesystem::remove(temp, error);
    FailToWrite();
  }
}

void RemoveReplacementLeftovers(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name == "brellworl.tmp" || IsLeftover(name)) leftovers.push_back(entry->path());
  }
  for (const auto& path : leftovers) std::filesystem::remove(path, error);
}

}  // namespace bq
