#include "platform/kept_place_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/place_ranges.h"
#include "platform/settings_store.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

class KeptPlaceNamesTest : public ::testing::Test {
 protected:
  test::TempSettingsFolder folder_;
};

PlaceRecord Place(const std::string& name, double longitude, double latitude) {
  PlaceRecord place;
  place.name = name;
  place.longitude = longitude;
  place.latitude = latitude;
  return place;
}

// Names as a user may type them come back whole, whatever the store's file form makes of
// their commas, quotes, separators, blanks and letters.
TEST_F(KeptPlaceNamesTest, EveryTypedNameComesBackWhole) {
  for (const std::string name :
       {"Probe Hill", "Kfar Saba, Israel", "  blanks around  ", "a=b;c #d", "back\\slash",
        "say \"here\"", "[Options]", "\xD7\x99\xD7\xA8\xD7\x95\xD7\xA9\xD7\x9C\xD7\x99\xD7\x9D",
        "\xEF\xBB\xBFmarked", ""}) {
    const PlaceRecord first = Place(name, 34.87654321, -31.5), second = Place("Other", -120, 45);
    KeepPlaceNames(first, second);
    EXPECT_EQ(KeptPlaceName(0, first), name);
    EXPECT_EQ(KeptPlaceName(1, second), "Other") << name;
  }
}

// The name goes only with the coordinates it was kept with, to five decimals, and with its
// own place.
TEST_F(KeptPlaceNamesTest, OnlyTheSamePlaceAtItsCoordinatesTakesTheName) {
  EXPECT_EQ(KeptPlaceName(0, Place("", 35.21667, 31.78333)), "");  // nothing kept yet
  const PlaceRecord first = Place("Probe Hill", 35.21667, 31.78333);
  const PlaceRecord second = Place("Far Field", -73.98765432109876, 40.75);
  KeepPlaceNames(first, second);
  EXPECT_EQ(KeptPlaceName(0, first), "Probe Hill");
  EXPECT_EQ(KeptPlaceName(1, second), "Far Field");
  EXPECT_EQ(KeptPlaceName(1, first), "");  // the second place's name stays its own
  EXPECT_EQ(KeptPlaceName(0, second), "");
  const struct {
    const char* what;
    double longitude, latitude;
    const char* name;
  } others[] = {
      {"longitude one step of the double away", std::nextafter(35.21667, 36.0), 31.78333,
       "Probe Hill"},
      {"within the fifth decimal", 35.216674, 31.783326, "Probe Hill"},
      {"longitude one in the fifth decimal away", 35.21668, 31.78333, ""},
      {"latitude one in the fifth decimal away", 35.21667, 31.78332, ""},
  };
  for (const auto& other : others)
    EXPECT_EQ(KeptPlaceName(0, Place("", other.longitude, other.latitude)), other.name)
        << other.what;

  // A hand-edited coordinate that is no number keeps the name from every place.
  SaveSetting(kProjectSettings, "Recorded Places", "First Place Latitude", "north");
  EXPECT_EQ(KeptPlaceName(0, first), "");
}

// A kept name that the places window could not have given, as a hand-edited or damaged file
// may hold, gives no name even at exactly the kept coordinates; the longest it takes comes back.
TEST_F(KeptPlaceNamesTest, ANameThatIsNoPlaceNameIsNotTaken) {
  const PlaceRecord first = Place("Probe Hill", 35.21667, 31.78333);
  const std::string longest(kPlaceNameMaxLength, 'n');
  const struct {
    std::string name, taken;
  } cases[] = {
      {longest, longest},
      {longest + "n", ""},
      {std::string(32767, 'n'), ""},
      {std::string("Probe\nHill\0end", 14), ""},
      {"Probe\tHill", ""},
      {"Probe\u2028Hill", ""},
      {"Probe\u2029Hill", ""},
      {std::string(kPlaceNameMaxLength + 1, '\x80'), ""},  // stored and read as U+FFFD each
      {"\"Probe\"\rHill", ""},
  };
  for (const auto& c : cases) {
    KeepPlaceNames(first, first);
    SaveSetting(kProjectSettings, "Recorded Places", "First Place Name", c.name);
    EXPECT_EQ(KeptPlaceName(0, first), c.taken) << c.name.substr(0, 20);
    EXPECT_EQ(KeptPlaceName(1, first), "Probe Hill");
  }
}

}  // namespace
}  // namespace bq
