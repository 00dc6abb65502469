#pragma once
// How much the resident memory of this process rises at its peak over a stretch of a benchmark,
// read from Linux's /proc (the peak is reset where the stretch starts).
#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace bq::bench {

class PeakMemory {
 public:
  // Starts the stretch: memory freed earlier is handed back first, so that it is not counted
  // as the program's own.
  PeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak becomes the present size
    start_ = StatusKilobytes("VmRSS:");
  }
  // The rise of the peak over the size at the start, in bytes.
  double riseBytes() const { return 1024.0 * double(StatusKilobytes("VmHWM:") - start_); }
  // The rise of the present size over the size at the start, in bytes, memory freed since
  // handed back first.
  double heldBytes() const {
    malloc_trim(0);
    return 1024.0 * double(StatusKilobytes("VmRSS:") - start_);
  }

 private:
  // A value of /proc/self/status in kB; 0 where it is missing.
  static std::int64_t StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
      if (word == key) {
        std::int64_t kilobytes = 0;
        status >> kilobytes;
        return kilobytes;
      }
    return 0;
  }
  std::int64_t start_ = 0;  // kB
};

}  // namespace bq::bench
