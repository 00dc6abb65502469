#pragma once
// What the script commands, the recorder and the player ask of the main window and of the
// program around it. The program installs its own when it wires the scripts. The program
// services work with or without a main window; the main window's members are called only
// while hasMainWindow() is true.
#include <QString>
#include <cstdint>
#include <string>

class QComboBox;
class QMainWindow;
class QTimer;
class QWidget;

namespace bq {

class CommentList;
class TimeDateController;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Program services.
  // Shows every toolbar button pressed exactly when its toolbarStates entry is 1.
  virtual void applyToolbarStates() = 0;
  // Records the main window's state (minimised, maximised or its size and place) into the
  // script being recorded, or keeps it for restoreWindowState while nothing plays.
  virtual void recordWindowState() = 0;
  // Puts the main window back into the kept state, then refreshes it.
  virtual void restoreWindowState() = 0;
  // The places are new: their season days, both names, both daily paths, a redraw.
  virtual void renewPlaces() = 0;
  // Moves `window` to the middle of the main window.
  virtual void centreOnMainWindow(QWidget& window) = 0;
  // The recompute-and-show cycle.
  virtual void recomputeAndShow() = 0;
  // Applies the display preferences to the main window.
  virtual void applyDisplayPreferences() = 0;
  // Reads the saved preferences again (mode 1 after a script).
  virtual void readSavedPreferences(std::int16_t mode) = 0;
  // The time and date controller, which moves the displayed instant.
  virtual TimeDateController& timeDate() = 0;

  // The main window.
  virtual bool hasMainWindow() const = 0;
  // For its caption, window state and geometry.
  virtual QMainWindow& window() = 0;
  // Toolbar buttons by number (1 to 39) and menu items by name; an item stays disabled
  // while what it needs is not there.
  virtual void setToolbarButtonEnabled(int index, bool enabled) = 0;
  virtual void setMenuItemEnabled(const QString& name, bool enabled) = 0;
  virtual bool isItemChecked(const QString& name) const = 0;
  // The zoom box, and choosing entry 0..22 of its list with the list's own handling.
  virtual QComboBox& zoomBox() = 0;
  virtual void selectZoomEntry(int entry) = 0;
  // Comment list 1 or 2 on the sky.
  virtual CommentList& commentList(int number) = 0;
  // The program clock: its timer and its commands; setClockInterval returns false (having
  // said why) when it refuses the interval.
  virtual QTimer& clockTimer() = 0;
  virtual bool setClockInterval(std::int32_t milliseconds) = 0;
  virtual void runClockForward() = 0;
  virtual void runClockBackward() = 0;
  virtual void pauseClock() = 0;
  virtual void stopClock() = 0;
  // Runs the view command that a "[Toolbar]" word names ("SplitScreen", "HUD_1st_place",
  // "Moon_view_2nd_place", "Grids_1st_place", ...); false for a word that names none.
  virtual bool runViewWord(const std::string& word) = 0;
  virtual void toggleZodiac() = 0;
  // The world map of the first or second place's lines, or of the terminator.
  virtual void mapFirstPlaceLines() = 0;
  virtual void mapSecondPlaceLines() = 0;
  virtual void mapTerminator() = 0;
  // Applies each place's view code.
  virtual void renewOrient() = 0;
  // Lays out, rescales and draws once.
  virtual void refreshDisplay() = 0;
  // Applies the display preferences, rescales and draws, as at the end of start-up.
  virtual void programDisplay() = 0;
  // Keeps the desktop size (recorded while recording); false when the user chose to end
  // the program on a small screen.
  virtual bool checkScreenResolution() = 0;
  virtual void exitProgram() = 0;
};

// The program's host; ProgramError 5 (invalid procedure call) while none is installed.
ScriptHost& scriptHost();
// Installs `host` (owned by the caller, alive while scripts run).
void setScriptHost(ScriptHost* host);

}  // namespace bq
