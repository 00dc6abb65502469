// The main window's commands: the toolbar dispatcher, the display toggles, the tool windows,
// the world map modes, the GPS link, help, refresh and the update-check option.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "platform/help_pages.h"
#include "platform/settings_store.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/playback_caption.h"
#include "scripts/script_services.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/sky_panes.h"
#include "shell/toolbar_buttons.h"
#include "shell/window_helpers.h"

namespace bq {

namespace {

// Redraws unless the program is still starting up.
void RedrawUnlessStartingUp() {
  if (!programState().windows.startingUp) CallHook(shellHooks().ephemerals);
}

std::int16_t& ButtonState(int index) { return programState().toolbarStates[std::size_t(index)]; }

}  // namespace

void MainWindow::toolbarButtonClicked(QAction* button) {
  const int index = button ? ToolbarButtonIndex(button->data().toString().toStdString()) : 0;
  if (index > 0) {
    const ToolbarButtonSpec& entry = kToolbarButtons[std::size_t(index - 1)];
    const std::string target(entry.target);
    switch (entry.action) {
      case ButtonAction::Separator:
      case ButtonAction::None: break;
      case ButtonAction::ToggleWindow: toggleToolWindow(index, target); break;
      case ButtonAction::Command: windowRegistry().run(target); break;
      case ButtonAction::Grids:
        ButtonState(26) = ButtonState(26) == 0 ? 1 : 0;
        toggleFirstPlaceGrid();
        toggleSecondPlaceGrid();
        break;
      case ButtonAction::Orbits:
        ButtonState(27) = ButtonState(27) == 0 ? 1 : 0;
        toggleOrbitLines();
        break;
      case ButtonAction::Search: showSearchWindow(); break;
      case ButtonAction::PlayScript:
        if (!playScriptButton()) return;
        break;
    }
  }
  ApplyToolbarStates();
}

// Closes the window when its button shows it open, else shows it on top; the orrery then
// refreshes the display it draws from.
void MainWindow::toggleToolWindow(int index, std::string_view window) {
  std::int16_t& state = ButtonState(index);
  const std::string name(window);
  if (state != 0) {
    state = 0;
    windowRegistry().unload(name);
    return;
  }
  state = 1;
  if (!ShowWindowOnTop(name)) {
    state = 0;  // nothing registered to open
    return;
  }
  if (name == "brellOrreryfm") refreshDisplay();
}

// Stops a playing script, resumes a paused one, or locks the main window and plays the
// loaded script. Returns whether the toolbar states are to be applied afterwards.
bool MainWindow::playScriptButton() {
  if (ButtonState(36) == 1) {
    windowRegistry().run("mnuStopScripts");
    return false;
  }
  if (ButtonState(37) == 1) {
    windowRegistry().run("mnuPauseScripts");
    return false;
  }
  if (RefusedDuringSearch(true)) return true;
  for (int i = 1; i <= 35; ++i) setToolbarButtonEnabled(i, false);
  for (const char* name :
       {"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch", "mnuGemoraDemos"})
    setMenuItemEnabled(name, false);
  setMenuItemEnabled("mnuScriptS", true);
  ShowPlaybackCaption(*this, " -- running script: " + programState().script.scriptPath);
  programState().script.numScriptLines = 0;
  windowRegistry().run("mnuPlayScripts");
  return true;
}

void MainWindow::showSearchWindow() {
  if (programState().windows.searchWindowOpen) {
    if (QWidget* search = windowRegistry().load("BrellSearchfm")) {
      search->showNormal();
      ShowAboveKeptOnTop(*search);
    }
    return;
  }
  if (ShowWindow("BrellSearchfm")) ButtonState(29) = 1;
}

// Shows or hides one place's HUD pictures and name label, those of them that exist.
void MainWindow::hudVisible(const char* const (&widgets)[3], bool visible) {
  for (const char* name : widgets)
    if (QWidget* widget = findChild<QWidget*>(name)) widget->setVisible(visible);
}

void MainWindow::toggleFirstPlaceHud() {
  QAction* item = menuItem("fmHUDfirst");
  item->setChecked(!item->isChecked());
  hudVisible({"firstSunHud", "firstMoonHud", "firstPlaceLabel"}, item->isChecked());
  RecordScriptLines({"[Toolbar]", "HUD_1st_place"});
  RedrawUnlessStartingUp();
}

void MainWindow::toggleSecondPlaceHud() {
  QAction* item = menuItem("fmHUDSecond");
  item->setChecked(!item->isChecked());
  // Only in split screen: outside it they would stand over the first place's sky.
  hudVisible({"secondSunHud", "secondMoonHud", "secondPlaceLabel"},
             item->isChecked() && isItemChecked("cmdSplitScreen"));
  RecordScriptLines({"[Toolbar]", "HUD_2nd_place"});
  RedrawUnlessStartingUp();
}

// One place's grid: turned off, the grid button is released; turned on, it shows pressed
// when the other place's grid is on too.
void MainWindow::flipGrid(const char* item, const char* otherItem, const char* word) {
  QAction* grid = menuItem(item);
  grid->setChecked(!grid->isChecked());
  if (!grid->isChecked()) {
    ButtonState(26) = 0;
    ApplyToolbarStates();
  } else if (isItemChecked(otherItem)) {
    ButtonState(26) = 1;
    ApplyToolbarStates();
  }
  RecordScriptLines({"[Toolbar]", word});
  RedrawUnlessStartingUp();
}

void MainWindow::toggleFirstPlaceGrid() {
  flipGrid("mnuGridLines1", "mnuGridLines2", "Grids_1st_place");
}

void MainWindow::toggleSecondPlaceGrid() {
  flipGrid("mnuGridLines2", "mnuGridLines1", "Grids_2nd_place");
}

void MainWindow::toggleOrbitLines() {
  QAction* item = menuItem("mnuEphemerels");
  item->setChecked(!item->isChecked());
  ButtonState(27) = item->isChecked() ? 1 : 0;
  ApplyToolbarStates();
  RedrawUnlessStartingUp();
  RecordScriptLines({"[Toolbar]", "Orbit_lines"});
}

void MainWindow::toggleZodiac() {
  QAction* item = menuItem("mnuMazzolos");
  item->setChecked(!item->isChecked());
  Preferences& prefs = programState().prefs;
  prefs.mazzolosVisibility = item->isChecked() ? 1 : 0;
  prefs.showMazzolos = item->isChecked() ? -1 : 0;
  RecordScriptLines({"[Toolbar]", "Mazzolos", " " + std::to_string(prefs.mazzolosVisibility)});
  RedrawUnlessStartingUp();
}

void MainWindow::refreshDisplay() {
  RefreshLayout();
  RefreshScales();
  SkyPaneGeometry& panes = programState().panes;
  panes.sunRadiusTwips = SunRadiusTwips(panes.zoomFactor);
  // Draw once even while a search runs with drawing switched off.
  std::int16_t& moladDisplay = programState().prefs.moladDisplay;
  struct DrawingOnce {
    std::int16_t& flag;
    bool raised;
    ~DrawingOnce() {
      if (raised) flag = 0;
    }
  } once{moladDisplay, moladDisplay == 0};
  if (once.raised) moladDisplay = 1;
  if (isItemChecked("mnuEphemerels")) {
    CallHook(shellHooks().orbitCoord, std::int16_t(1));
    CallHook(shellHooks().orbitCoord, std::int16_t(2));
  }
  CallHook(shellHooks().ephemerals);
}

void MainWindow::openAboutBox() { ShowAboutBox(); }

void MainWindow::exitProgram() { shutDown(0, 0); }

void MainWindow::showHelpContents() { ShowHelpTopic(kHelpContents); }

// The tick is kept with the preferences too, so that closing Options stores it as it is.
void MainWindow::toggleUpdatesCheck() {
  std::int16_t& tick = programState().prefs.automaticUpdates;
  tick = tick != 0 ? 0 : 1;
  showUpdatesCheck(tick != 0);
  SaveSetting("BrellQuarnetProject", "Options", "Automatic updates", tick != 0 ? "1" : "0");
}

void MainWindow::showPreferences() { ShowWindow("brellPreferencesfm"); }

void MainWindow::showPlaces() { ShowWindow("brellplacefm"); }

void MainWindow::showGpsSetup() { ShowWindow("GPSsetup"); }

// The three map items share one map window, in the mode of the item last chosen: the item
// of the mode shown closes it; another item closes a map whose mode it replaces.
void MainWindow::mapItem(const char* item, std::int16_t mode) {
  WindowFlags& windows = programState().windows;
  std::int16_t& mapMode = programState().shell.mapMode;
  QAction* own = menuItem(item);
  auto closeMap = [&windows] {
    windowRegistry().unload("BrellMapfm");
    windows.mapLoaded = 0;
  };
  if (windows.mapLoaded && mapMode == mode) {
    closeMap();
    own->setChecked(false);
    return;
  }
  if (windows.mapLoaded) {
    if (mode == 3 && mapMode == 4) {
      closeMap();
      menuItem("mnuSecondPlace")->setChecked(false);
    } else if (mode == 4 && mapMode == 3) {
      closeMap();
      menuItem("mnuFirstPlace")->setChecked(false);
    } else if (mode == 5 && mapMode < 5) {
      closeMap();
      menuItem("mnuFirstPlace")->setChecked(false);
      menuItem("mnuSecondPlace")->setChecked(false);
    }
  }
  if (mode == 3) RecordScriptLines({"[Toolbar]", "First_place_map"});
  if (mode == 4) RecordScriptLines({"[Toolbar]", "Second_place_map"});
  if (mode == 5) RecordScriptLines({"[Toolbar]", "Terminator", "Load"});
  mapMode = mode;
  own->setChecked(true);
  ShowWindowOnTop("BrellMapfm");
}

void MainWindow::mapFirstPlaceLines() { mapItem("mnuFirstPlace", 3); }

void MainWindow::mapSecondPlaceLines() { mapItem("mnuSecondPlace", 4); }

void MainWindow::mapTerminator() { mapItem("mnuTerminator", 5); }

void MainWindow::toggleGps() {
  GpsConnectionState& gps = programState().gps;
  QAction* item = menuItem("mnuGPS");
  if (!item->isChecked()) {
    initializeGps();
  } else if (!gps.gpsHasFix) {
    windowRegistry().load("GPStest");
  } else if (messageBoxes().ask("This will disconnect the GPS, proceed?...", "GPS connection",
                                MessageBoxes::Buttons::YesNoCancel,
                                MessageBoxes::Icon::Question) == MessageBoxes::Answer::Yes) {
    windowRegistry().unload("GPStest");
    item->setChecked(false);
    gps.gpsHasFix = 0;
  }
}

void MainWindow::initializeGps() {
  GpsConnectionState& gps = programState().gps;
  gps.gpsSavedSettings = ReadGpsConnectionText();
  gps.gpsSettings = gps.gpsSavedSettings.empty() ? "38400,N,8,1" : gps.gpsSavedSettings;
  // A reader still loaded has no fix (its receiver went, or no port was found): it closes, so
  // that the ports are searched again for a receiver plugged in since.
  windowRegistry().unload("GPStest");
  connectGps();
}

void MainWindow::connectGps() { windowRegistry().load("GPStest"); }

// Shows the place list's name of a place's own record; a place that no record stands for (not
// from the list, or moved by a script) leaves the label as it is.
void MainWindow::showPlaceListName(QLabel* label, int place) {
  if (!shellHooks().placeListName) return;
  if (const auto name = shellHooks().placeListName(place))
    label->setText(QString::fromStdString(*name));
}

void MainWindow::showFirstPlaceListName() { showPlaceListName(firstPlaceLabel_, 0); }

void MainWindow::showSecondPlaceListName() { showPlaceListName(secondPlaceLabel_, 1); }

}  // namespace bq
