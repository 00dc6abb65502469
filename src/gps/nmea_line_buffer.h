#pragma once
// The GPS reader's line assembly: the text read from the serial port arrives in chunks of any
// size; this gathers them into the sentences, which end with CR LF.
#include <cstddef>
#include <string>
#include <vector>

namespace bq {

class NmeaLineBuffer {
 public:
  // The longest unfinished line kept: an NMEA sentence has at most 82 characters, so a rest
  // longer than this is noise (a wrong baud rate) and is dropped rather than kept growing.
  static constexpr std::size_t kMaxUnfinished = 1024;

  // Takes one chunk. A chunk that begins with "$" replaces an unfinished rest, any other is
  // appended to it. Returns the lines that the chunk completes, in order, each trimmed of
  // leading and trailing blanks, blank ones left out; the unfinished end is kept.
  std::vector<std::string> take(const std::string& chunk);

 private:
  std::string buffer_;
};

}  // namespace bq
