#include "common/place_name_check.h"

#include <gtest/gtest.h>

#include "common/place_ranges.h"

namespace bq {
namespace {

std::string Times(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// The name box's limit counts characters as the box does (UTF-16 units), not bytes; a quote is
// named only where the name has no other fault.
TEST(PlaceNameCheckTest, ANameIsWhatTheNameBoxTakes) {
  struct Case {
    std::string name;
    PlaceNameFault fault;
  } cases[] = {
      {"Kfar Saba, Central District", PlaceNameFault::None},
      {"", PlaceNameFault::None},
      {std::string(kPlaceNameMaxLength, 'n'), PlaceNameFault::None},
      {Times("\u00e9", kPlaceNameMaxLength), PlaceNameFault::None},  // 2 bytes, 1 unit each
      {std::string(kPlaceNameMaxLength + 1, 'n'), PlaceNameFault::TooLong},
      {Times("\U0001F319", 128), PlaceNameFault::TooLong},  // 4 bytes, 2 units each: 256
      {std::string(1 << 20, 'n'), PlaceNameFault::TooLong},
      {"The \"Old\" City", PlaceNameFault::Quote},
      {"Kfar\nSaba", PlaceNameFault::ControlCharacter},
      {"Kfar\tSaba", PlaceNameFault::ControlCharacter},
      {std::string("Probe\nHill\0end", 14), PlaceNameFault::ControlCharacter},
      {std::string("Probe\0", 6), PlaceNameFault::ControlCharacter},
      {"Kfar\x7FSaba", PlaceNameFault::ControlCharacter},       // DEL
      {"Kfar\u0085Saba", PlaceNameFault::ControlCharacter},     // NEL, a C1 control
      {"Kfar\u00A0Saba", PlaceNameFault::None},                 // a no-break space is no control
      {"\"Old\"\nCity", PlaceNameFault::ControlCharacter},      // the quote first, the break counts
      {"\"" + std::string(kPlaceNameMaxLength, 'n'), PlaceNameFault::TooLong},
      {"Kfar\u2028Saba", PlaceNameFault::ControlCharacter},  // line separator
      {"Kfar\u2029Saba", PlaceNameFault::ControlCharacter},  // paragraph separator
      {"Kfar\u2027Saba", PlaceNameFault::None},              // hyphenation point
      // A byte that starts no well-formed character is shown as one U+FFFD (as Qt's decoder
      // shows it) and counts as one character: a stray continuation byte, a cut or overlong
      // form, an encoded surrogate.
      {std::string(kPlaceNameMaxLength, '\x80'), PlaceNameFault::None},
      {std::string(kPlaceNameMaxLength + 1, '\xBF'), PlaceNameFault::TooLong},
      {std::string(32767, '\x80'), PlaceNameFault::TooLong},
      {Times("\xE2\x82", 127) + "n", PlaceNameFault::None},   // 255 shown
      {Times("\xE2\x82", 128), PlaceNameFault::TooLong},      // 256 shown
      {Times("\xC0\x80", 128), PlaceNameFault::TooLong},      // overlong NUL: 256 shown, no NUL
      {Times("\xED\xA0\x80", 85) + "\xF0", PlaceNameFault::TooLong},  // 256 shown
      {Times("\xED\xA0\x80", 85), PlaceNameFault::None},     // 255 shown
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindPlaceNameFault(c.name), c.fault) << c.name.substr(0, 40);
}

}  // namespace
}  // namespace bq
