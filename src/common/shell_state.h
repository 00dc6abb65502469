#pragma once
// State of the application shell that other subsystems read: the desktop size, the window
// state kept before a script plays, the world map's mode and the GPS link the Location menu
// drives (GpsConnectionState).
#include <cstdint>
#include <string>

namespace bq {

// The main window's state as the window-state recorder keeps it; lengths in twips.
struct WindowStateRecord {
  std::int16_t kind = -1;  // 0 minimised, 1 normal, 2 maximised; -1 nothing kept yet
  double width = 0, height = 0, top = 0, left = 0;
};

struct ShellState {
  std::int16_t screenWidth = 0, screenHeight = 0;  // desktop in pixels
  WindowStateRecord savedWindowState;
  std::string savedMainCaption;  // main window caption without a script suffix
  // 1/2 pick a place for the places window, 3/4 a place's lines, 5 the day/night terminator.
  std::int16_t mapMode = 0;
};

// The GPS connection: set by the Location menu, the GPS reader and its setup window, read by
// the places window. Flags -1/0.
struct GpsConnectionState {
  std::string gpsSettings;        // in use: baud rate followed by ",N,8,1"
  std::string gpsSavedSettings;   // as in the settings store; empty when nothing is stored
  std::int16_t gpsHasFix = 0;     // -1 while the reader has a position fix
  std::int16_t gpsFixEverObtained = 0;  // a fix since the program started; never cleared
  std::int16_t gpsCommPort = 0;   // 1-based number of the port the last scan opened
  std::int16_t gpsSetupWindowOpen = 0;
  std::int16_t gpsReaderWindowOpen = 0;
};

}  // namespace bq
