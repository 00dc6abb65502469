/*
 * Reads the update server's version text into three 16-bit fields and compares two versions field
 * by field. OwnVersion parses the build's BQ_VERSION once into a static, so a build version that
 * does not parse throws on every call rather than once.
 */
#include "update/version_check.h"

#include <string>
#include <tuple>

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<ProgramVersion> ParseVersionText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Fields the text runs out of keep their 0: for "7.6" the second pass finds no point, reads "6"
  // and breaks, leaving 7.6.0.
  std::int16_t fields[3] = {0, 0, 0};
  try {
    for (std::int16_t& field : fields) {
      const std::size_t point = text.find('.');
      field = ToInt16(LeadingNumber(std::string(text.substr(0, point))));
      if (point == std::string_view::npos) break;
      text.remove_prefix(point + 1);
    }
  } catch (const ProgramError&) {
    return std::nullopt;  // a field beyond the 16-bit range fails the check
  }
  return ProgramVersion{fields[0], fields[1], fields[2]};
}

bool IsNewerVersion(const ProgramVersion& server, const ProgramVersion& own) {
  // std::tie compares in order and stops at the first unequal field, so 8.0.0 beats 7.9.9.
  return std::tie(server.major, server.minor, server.revision) >
         std::tie(own.major, own.minor, own.revision);
}

ProgramVersion OwnVersion() {
  static const std::optional<ProgramVersion> own = ParseVersionText(BQ_VERSION);
  if (!own) throw ProgramError(kErrTypeMismatch, "The program's version is not three numbers");
  return *own;
}

}  // namespace bq
