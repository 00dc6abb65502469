#include "common/place_name_check.h"

#include "common/place_ranges.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

// C0 and C1 controls, DEL, and the line and paragraph separators, which break a label's line.
bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

PlaceNameFault FindPlaceNameFault(const std::string& name) {
  int length = 0;  // in UTF-16 units, as the name box counts
  bool quote = false;
  for (std::size_t i = 0; i < name.size();) {
    // A byte that starts no well-formed character is shown as one U+FFFD, and counts so.
    const std::size_t bytes = Utf8CharacterLength(name, i);
    if (bytes == 0) {
      ++length;
      ++i;
    } else {
      const char32_t c = Utf8CodePoint(name, i, bytes);
      if (IsControlCharacter(c)) return PlaceNameFault::ControlCharacter;
      if (c == U'"') quote = true;
      length += c > 0xFFFF ? 2 : 1;
      i += bytes;
    }
    if (length > kPlaceNameMaxLength) return PlaceNameFault::TooLong;
  }
  return quote ? PlaceNameFault::Quote : PlaceNameFault::None;
}

bool PlaceCouldBearName(const std::string& name) {
  const PlaceNameFault fault = FindPlaceNameFault(name);
  return fault == PlaceNameFault::None || fault == PlaceNameFault::Quote;
}

}  // namespace bq
