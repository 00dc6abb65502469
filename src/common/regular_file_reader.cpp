#include "common/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/errors.h"

namespace bq {
namespace {

[[noreturn]] void NotFound() {
  throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
}

[[noreturn]] void Refused(const std::string& reason) {
  throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess) + ": " + reason);
}

std::string TooLargeReason(std::uintmax_t maxBytes) {
  return "larger than " + FileSizeText(maxBytes);
}

// Closes the descriptor it holds when it goes.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string FileSizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = 1024 * 1024;
  return bytes % kMegabyte == 0 && bytes > 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                             : std::to_string(bytes) + " bytes";
}

std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                            LinkAtName link) {
  const bool follow = link == LinkAtName::Followed;
  // Asked before opening: opening some devices already acts on them.
  struct stat status {};
  if ((follow ? ::stat : ::lstat)(path.c_str(), &status) != 0) NotFound();
  if (!S_ISREG(status.st_mode)) Refused("not a regular file");
  // Not blocking, and asked again of what was opened, in case the name changed meanwhile.
  const OpenFile file{
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW))};
  if (file.fd < 0) NotFound();
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) Refused("not a regular file");
  if (std::uintmax_t(status.st_size) > maxBytes) Refused(TooLargeReason(maxBytes));
  // One byte more than the file holds, so that its end is read without growing the buffer.
  std::string bytes(std::size_t(status.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // A file that grows while it is read is still held to the limit.
    if (done == bytes.size()) {
      if (done > maxBytes) Refused(TooLargeReason(maxBytes));
      bytes.resize(done + 4096);
    }
    const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) NotFound();
    if (n == 0) break;
    done += std::size_t(n);
  }
  bytes.resize(done);
  if (done > maxBytes) Refused(TooLargeReason(maxBytes));
  return bytes;
}

}  // namespace bq
