#pragma once
// Reading a whole file that must be an ordinary file of bounded size: a device, a pipe or a
// folder is refused before anything is read (a pipe would wait for ever, /dev/zero would
// never end), and so is a file larger than the reader's limit.
#include <cstdint>
#include <filesystem>
#include <string>

namespace bq {

// What a symbolic link at the name read stands for: the file it names, or something that is not
// a regular file (for a file the program alone writes, so that nothing is read through a link).
enum class LinkAtName { Followed, Refused };

// The bytes of `path`. ProgramError 53 (file not found) when it does not exist or cannot be
// opened; 75 (path/file access error, with the reason) when it is not a regular file or holds
// more than `maxBytes` bytes.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                            LinkAtName link = LinkAtName::Followed);

// A size limit as the messages give it: "16 MB" for whole megabytes (of 1024 x 1024 bytes),
// else "20000 bytes".
std::string FileSizeText(std::uintmax_t bytes);

}  // namespace bq
