#include "update/version_check.h"

#include <tuple>

#include "common/errors.h"

namespace bq {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One field of digits only (leading zeros allowed), at most 32767; nothing otherwise.
std::optional<std::int16_t> WholeField(std::string_view field) {
  if (field.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 32767) return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace

std::optional<ProgramVersion> ParseVersionText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::optional<std::int16_t> fields[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t point = text.find('.');
    const bool last = i == 2;
    if (last != (point == std::string_view::npos)) return std::nullopt;  // not three fields
    fields[i] = WholeField(text.substr(0, point));
    if (!fields[i]) return std::nullopt;
    if (!last) text.remove_prefix(point + 1);
  }
  return ProgramVersion{*fields[0], *fields[1], *fields[2]};
}

bool IsNewerVersion(const ProgramVersion& server, const ProgramVersion& own) {
  return std::tie(server.major, server.minor, server.revision) >
         std::tie(own.major, own.minor, own.revision);
}

ProgramVersion OwnVersion() {
  static const std::optional<ProgramVersion> own = ParseVersionText(BQ_VERSION);
  if (!own) throw ProgramError(kErrTypeMismatch, "The program's version is not three numbers");
  return *own;
}

}  // namespace bq
