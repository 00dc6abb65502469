/*
 * Adapts the ScriptHost interface to the running program. Each override forwards to a free shell
 * function, to a shell hook through CallHook, or to a member of the main window found through
 * mainWindow(). The host keeps no state of its own, and the members that reach the window look it
 * up again on each call, so they act on whichever main window exists at that moment. Those members
 * dereference mainWindow() without a check, so script code asks hasMainWindow() before calling
 * them. runViewWord turns a script's view word into one main-window command through a table of
 * member pointers.
 */
#include "shell/main_window_script_host.h"

#include <utility>

#include "scripts/script_host.h"
#include "shell/display_preferences.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

class MainWindowScriptHost : public ScriptHost {
 public:
  void applyToolbarStates() override { ApplyToolbarStates(); }
  void recordWindowState() override { RecordWindowState(); }
  void restoreWindowState() override { RestoreWindowState(); }
  void renewPlaces() override { RenewPlaces(); }
  void centreOnMainWindow(QWidget& window) override { bq::centreOnMainWindow(window); }
  // Recompute and redraw go through the shell's ephemerals hook, the same hook the orrery services
  // and the program clock use for a recompute.
  void recomputeAndShow() override { CallHook(shellHooks().ephemerals); }
  void applyDisplayPreferences() override { CallHook(shellHooks().renewDisplay); }
  void readSavedPreferences(std::int16_t mode) override {
    CallHook(shellHooks().readSavedPreferences, mode);
  }
  TimeDateController& timeDate() override { return bq::timeDate(); }

  // This is the one window query that tolerates a missing main window; every member from window()
  // down goes through theMainWindow() and needs one to exist.
  bool hasMainWindow() const override { return mainWindow() != nullptr; }
  QMainWindow& window() override { return theMainWindow(); }
  void setToolbarButtonEnabled(int index, bool enabled) override {
    theMainWindow().setToolbarButtonEnabled(index, enabled);
  }
  void setMenuItemEnabled(const QString& name, bool enabled) override {
    theMainWindow().setMenuItemEnabled(name, enabled);
  }
  bool isItemChecked(const QString& name) const override {
    return theMainWindow().isItemChecked(name);
  }
  QComboBox& zoomBox() override { return *theMainWindow().cmbZoom(); }
  void selectZoomEntry(int entry) override { theMainWindow().selectZoomEntry(entry); }
  CommentList& commentList(int number) override { return *theMainWindow().list(number); }
  QTimer& clockTimer() override { return theMainWindow().clockTimer(); }
  // Returns false and keeps the old interval when the program clock refuses a value outside its
  // minimum and maximum; the clock shows the refusal message itself.
  bool setClockInterval(std::int32_t milliseconds) override {
    return theMainWindow().programClock().setInterval(milliseconds);
  }
  void runClockForward() override { theMainWindow().programClock().runForward(); }
  void runClockBackward() override { theMainWindow().programClock().runBackward(); }
  void pauseClock() override { theMainWindow().programClock().pause(); }
  void stopClock() override { theMainWindow().programClock().stop(); }
  // Compares the word exactly and case-sensitively with each table entry, calls the first match's
  // member on the main window and returns true. An unknown word returns false without touching the
  // window. For example, "Orbit_lines" runs toggleOrbitLines.
  bool runViewWord(const std::string& word) override {
    using Member = void (MainWindow::*)();
    // The table is built once, on the first call, and each entry pairs a script word with a
    // MainWindow member that takes no arguments.
    static const std::pair<const char*, Member> kViewWords[] = {
        {"SplitScreen", &MainWindow::toggleSplitScreen},
        {"Azimuth_view_1st_place", &MainWindow::fixFirstPlaceAzimuth},
        {"Azimuth_view_2nd_place", &MainWindow::fixSecondPlaceAzimuth},
        {"Moon_view_1st_place", &MainWindow::centreFirstPlaceOnMoon},
        {"Moon_view_2nd_place", &MainWindow::centreSecondPlaceOnMoon},
        {"Sun_view_1st_place", &MainWindow::centreFirstPlaceOnSun},
        {"Sun_view_2nd_place", &MainWindow::centreSecondPlaceOnSun},
        {"HUD_1st_place", &MainWindow::toggleFirstPlaceHud},
        {"HUD_2nd_place", &MainWindow::toggleSecondPlaceHud},
        {"Orbit_lines", &MainWindow::toggleOrbitLines},
        {"Grids_1st_place", &MainWindow::toggleFirstPlaceGrid},
        {"Grids_2nd_place", &MainWindow::toggleSecondPlaceGrid},
    };
    for (const auto& [name, member] : kViewWords)
      if (word == name) {
        (theMainWindow().*member)();
        return true;
      }
    return false;
  }
  void toggleZodiac() override { theMainWindow().toggleZodiac(); }
  void mapFirstPlaceLines() override { theMainWindow().mapFirstPlaceLines(); }
  void mapSecondPlaceLines() override { theMainWindow().mapSecondPlaceLines(); }
  void mapTerminator() override { theMainWindow().mapTerminator(); }
  void renewOrient() override { RenewOrient(theMainWindow()); }
  void refreshDisplay() override { theMainWindow().refreshDisplay(); }
  void programDisplay() override { theMainWindow().ProgramDisplay(); }
  bool checkScreenResolution() override { return theMainWindow().CheckScreenResolution(); }
  void exitProgram() override { theMainWindow().exitProgram(); }

 private:
  // Callers check hasMainWindow() first.
  static MainWindow& theMainWindow() { return *mainWindow(); }
};

}  // namespace

// A function-local static, built on the first call and shared by every caller for the rest of the
// run.
ScriptHost& mainWindowScriptHost() {
  static MainWindowScriptHost host;
  return host;
}

}  // namespace bq
