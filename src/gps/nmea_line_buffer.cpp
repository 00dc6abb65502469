/*
 * Cuts the gathered text into lines at each CR LF and keeps whatever follows the last one for the
 * next chunk.
 */
#include "gps/nmea_line_buffer.h"

namespace bq {

std::vector<std::string> NmeaLineBuffer::take(const std::string& chunk) {
  if (!chunk.empty() && chunk[0] == '$')
    buffer_ = chunk;
  else
    buffer_ += chunk;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = buffer_.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::size_t first = buffer_.find_first_not_of(' ', start);
    // When only blanks follow start, find gives npos, which is past end, so that case is skipped
    // too.
    if (first >= end) continue;  // a blank line
    const std::size_t last = buffer_.find_last_not_of(' ', end - 1);
    lines.push_back(buffer_.substr(first, last + 1 - first));
  }
  // start lies just past the last CR LF, so only the unfinished tail stays.
  buffer_.erase(0, start);
  if (buffer_.size() > kMaxUnfinished) buffer_.clear();
  return lines;
}

}  // namespace bq
