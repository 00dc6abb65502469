#pragma once
// What the GPS reader and its setup window call in the rest of the program. Each hook is wired
// by the program; an empty hook does nothing.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace bq {

struct GpsHooks {
  // The serial ports the scan may try, port 1 first (see SystemSerialPorts).
  std::function<std::vector<std::string>()> candidatePorts;
  std::function<void(bool)> tickGpsMenu;  // the check mark of "&Connect to GPS" (mnuGPS)
  // The fix gained, lost, or gone with the reader that held it: the places window's GPS
  // buttons follow it.
  std::function<void()> fixChanged;
  std::function<void()> gpsConnect;       // connectGps: loads the reader, which scans
  std::function<void()> closeReader;      // unloads the reader window GPStest
  std::function<void()> showSetup;        // shows the setup window GPSsetup
  std::function<void()> closeSetup;       // closes the setup window when it is open
  std::function<void(QWidget&)> centreOnMainWindow;
  std::function<void(int)> openHelp;  // help at a topic number
  // Runs `then` after `milliseconds` on the event loop, which goes on meanwhile; dropped when
  // the program's main window goes first.
  std::function<void(int milliseconds, std::function<void()> then)> later;
};

// The program's hooks.
GpsHooks& gpsHooks();

}  // namespace bq
