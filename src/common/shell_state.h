#pragma once
// State of the application shell that other subsystems read: the desktop size, the window
// state kept before a script plays, the world map's mode and the GPS link the Location menu
// drives.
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

struct GpsLink {
  std::int16_t gpsHasFix = 0;     // -1 while the reader has a position fix
  std::string gpsSettings;        // baud rate followed by ",N,8,1"
  std::string gpsSavedSettings;   // as read from the settings store
};

}  // namespace bq
