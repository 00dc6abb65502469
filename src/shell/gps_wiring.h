#pragma once
// The GPS reader GPStest and the GPS setup window GPSsetup in the program: their hooks on the
// main window, the places window's access to the fix, and the registry's entries.
namespace bq {

// Fills gpsHooks() and dialogServices().gpsFix and registers "GPStest" and "GPSsetup".
void WireGps();

}  // namespace bq
