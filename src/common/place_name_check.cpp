#include "common/place_name_check.h"

#include "common/place_ranges.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

// The UTF-16 units of the character that UTF-8 lead byte `c` starts.
int Utf16Units(unsigned char c) { return c >= 0xF0 ? 2 : 1; }

}  // namespace

PlaceNameFault FindPlaceNameFault(const std::string& name) {
  int length = 0;
  bool quote = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == '"') quote = true;
    // C0 controls, DEL, and the C1 controls U+0080 to U+009F (C2 80 to C2 9F).
    const bool c1 = c == 0xC2 && i + 1 < name.size() &&
                    static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(name[i + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F || c1) return PlaceNameFault::ControlCharacter;
    if (!IsUtf8ContinuationByte(c)) length += Utf16Units(c);
    if (length > kPlaceNameMaxLength) return PlaceNameFault::TooLong;
  }
  return quote ? PlaceNameFault::Quote : PlaceNameFault::None;
}

bool PlaceCouldBearName(const std::string& name) {
  const PlaceNameFault fault = FindPlaceNameFault(name);
  return fault == PlaceNameFault::None || fault == PlaceNameFault::Quote;
}

}  // namespace bq
