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

// The server's version text: exactly three whole numbers joined by points ("7.5.6"), each one
// or more digits up to 32767; blanks and line ends around the text are allowed. Anything else
// (a missing or fourth field, a sign, a letter, an empty text) is malformed: nothing.
std::optional<ProgramVersion> ParseVersionText(std::string_view text);

// Whether `server` is a later version than `own`: a higher major, or the same major and a
// higher minor, or both equal and a higher revision.
bool IsNewerVersion(const ProgramVersion& server, const ProgramVersion& own);

// The program's own version (BQ_VERSION).
ProgramVersion OwnVersion();

}  // namespace bq
