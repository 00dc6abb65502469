#pragma once
// Version numbers of the update check: the program's own and the one the update server names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace bq {

struct ProgramVersion {
  std::int16_t major = 0, minor = 0, revision = 0;
  friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

// The server's version text read field by field: the text without the blanks and line ends
// around it, split at its points; fields 1 to 3 each by its leading number (0 when the field is
// missing, empty or has none), rounded half to even. "7.6" reads 7.6.0, "8" 8.0.0, "7.5.7.1"
// 7.5.7 (a fourth field is never read), "8.0.0 beta" 8.0.0. Nothing when a field's number lies
// outside -32768..32767.
std::optional<ProgramVersion> ParseVersionText(std::string_view text);

// Whether `server` is a later version than `own`: a higher major, or the same major and a
// higher minor, or both equal and a higher revision.
bool IsNewerVersion(const ProgramVersion& server, const ProgramVersion& own);

// The program's own version (BQ_VERSION).
ProgramVersion OwnVersion();

}  // namespace bq
