#pragma once
// The crescent work file's record read back into its seven fields: the program only writes
// these records (and copies them whole into a results file), so reading them is the tests'.
#include <optional>
#include <string>
#include <vector>

#include "common/record_fields.h"
#include "common/text_numbers.h"

namespace bq {

struct MoonRecord {
  std::string label, date, time;
  double instant = 0, amitiInstant = 0;
  std::string emsoyeeDifference, amitiDifference;
};

// A record line (with or without its line end); none when it has not the seven fields.
inline std::optional<MoonRecord> ParseMoonRecord(const std::string& line) {
  const std::vector<std::string> f = SplitFields(line.substr(0, line.find_last_not_of("\r\n") + 1));
  if (f.size() != 7) return std::nullopt;
  try {
    return MoonRecord{f[0], f[1], f[2], ParseStrictNumber(f[3]), ParseStrictNumber(f[4]),
                      f[5], f[6]};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace bq
