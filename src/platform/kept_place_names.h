#pragma once
// The two places' names kept in the settings store (section "Recorded Places" of the project
// key) beside the longitude and latitude they were recorded with. The orientation file holds
// only a place's list position, so a place not from the list gets its name back from here,
// and only while it still stands at those coordinates (SameCoordinates): an orientation file
// written by another copy of the program never gets a name meant for another place.
#include <string>

#include "common/program_state.h"

namespace bq {

// Keeps the names, longitudes and latitudes (degrees) of both places, replacing those kept
// before; a store that cannot be written keeps the old ones.
void KeepPlaceNames(const PlaceRecord& first, const PlaceRecord& second);

// The name kept for place `index` (0 first, 1 second) when `place` stands at the longitude
// and latitude it was kept with (SameCoordinates); empty when it does not, or when nothing
// usable is kept: no numbers, or a name with a control character or of more than
// kPlaceNameMaxLength characters.
std::string KeptPlaceName(int index, const PlaceRecord& place);

}  // namespace bq
