#pragma once
// The processor time this process has used so far, user and system time together, as
// getrusage reports it.
#include <sys/resource.h>

namespace bq::test {

inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace bq::test
