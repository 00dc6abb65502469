#pragma once
// Filling the engine's constant tables (programState().tables) at start-up.

namespace bq {

// Sets refractionMethod to 1; installs the built-in world zones, horizon models, almanac sun
// set 0 and almanac moon constants, then overrides them from "BrellQuarnet_Constants.txt"
// in the program folder when it exists; finally installs sun set 1, the moon's orbit
// elements and the 60-term lunar series whatever the file held. A bad file stops reading
// with the error message of procedure InitializeConstants, naming the file's line; what was
// read before stays.
void InitializeConstants();

// Gives each place the season days of the world zone its |latitude| lies in; a place
// nearer the equator than zone 0's bound gets no season (both days zero).
void InitializeWeatherRegions();

}  // namespace bq
