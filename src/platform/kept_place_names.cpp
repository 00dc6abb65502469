#include "platform/kept_place_names.h"

#include "common/errors.h"
#include "common/place_list.h"
#include "common/place_name_check.h"
#include "common/text_numbers.h"
#include "platform/settings_store.h"

namespace bq {
namespace {

constexpr const char* kSection = "Recorded Places";

// "First Place Name", "Second Place Longitude" and so on.
std::string ValueName(int index, const char* what) {
  return std::string(index == 0 ? "First Place " : "Second Place ") + what;
}

}  // namespace

void KeepPlaceNames(const PlaceRecord& first, const PlaceRecord& second) {
  SettingsStore store(kProjectSettings);
  for (int index = 0; index < 2; ++index) {
    const PlaceRecord& place = index == 0 ? first : second;
    store.setValue(kSection, ValueName(index, "Name"), place.name);
    // The shortest text that reads back to the same double.
    store.setValue(kSection, ValueName(index, "Longitude"), PlainNumber(place.longitude));
    store.setValue(kSection, ValueName(index, "Latitude"), PlainNumber(place.latitude));
  }
  store.sync();
}

std::string KeptPlaceName(int index, const PlaceRecord& place) {
  const SettingsStore store(kProjectSettings);
  try {
    if (SameCoordinates(ParseStrictNumber(store.value(kSection, ValueName(index, "Longitude"))),
                        ParseStrictNumber(store.value(kSection, ValueName(index, "Latitude"))),
                        place.longitude, place.latitude)) {
      // A hand-edited or damaged file may hold any text: only a name the places window could
      // have given is taken.
      std::string name = store.value(kSection, ValueName(index, "Name"));
      if (PlaceCouldBearName(name)) return name;
    }
  } catch (const ProgramError&) {
    // Nothing kept, or a hand-edited value that is no number: no name.
  }
  return {};
}

}  // namespace bq
