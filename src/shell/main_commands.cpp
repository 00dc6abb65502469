// The main window's commands: the toolbar dispatcher, the display toggles, the tool windows,
// the world map modes, the GPS link, help, refresh and the update-check option.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "common/errors.h"
#include "common/module1.h"
#include "common/script_buffer.h"
#include "platform/help_pages.h"
#include "platform/settings_store.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/sky_panes.h"
#include "shell/toolbar_buttons.h"
#include "shell/window_helpers.h"
#include "shell/window_registry.h"

namespace bq {

namespace {

// Redraws unless the program is still starting up.
void RedrawUnlessStartingUp() {
  if (!module1().windows.startingUp) CallHook(shellHooks().ephemerals);
}

std::int16_t& ButtonState(int index) { return module1().toolbarStates[std::size_t(index)]; }

}  // namespace

void BrellQuarnetfm::Toolbar1_ButtonClick(QAction* button) {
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
        mnuGridLines1_Click();
        mnuGridLines2_Click();
        break;
      case ButtonAction::Orbits:
        ButtonState(27) = ButtonState(27) == 0 ? 1 : 0;
        mnuEphemerels_Click();
        break;
      case ButtonAction::Search: mnuSearch_Click(); break;
      case ButtonAction::PlayScript:
        if (!playScriptButton()) return;
        break;
    }
  }
  ApplyToolbarStates();
}

// Closes the window when its button shows it open, else shows it on top; the orrery then
// refreshes the display it draws from.
void BrellQuarnetfm::toggleToolWindow(int index, std::string_view window) {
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
  if (name == "brellOrreryfm") mnuRefresh_Click();
}

// Stops a playing script, resumes a paused one, or locks the main window and plays the
// loaded script. Returns whether the toolbar states are to be applied afterwards.
bool BrellQuarnetfm::playScriptButton() {
  if (ButtonState(36) == 1) {
    windowRegistry().run("mnuStopScripts");
    return false;
  }
  if (ButtonState(37) == 1) {
    windowRegistry().run("mnuPauseScripts");
    return false;
  }
  for (int i = 1; i <= 35; ++i) setToolbarButtonEnabled(i, false);
  for (const char* name :
       {"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch", "mnuGemoraDemos"})
    setMenuItemEnabled(name, false);
  setMenuItemEnabled("mnuScriptS", true);
  module1().shell.savedMainCaption = windowTitle().toStdString();
  setWindowTitle(windowTitle() + " -- running script: " +
                 QString::fromStdString(module1().script.scriptPath));
  module1().script.numScriptLines = 0;
  windowRegistry().run("mnuPlayScripts");
  return true;
}

void BrellQuarnetfm::mnuSearch_Click() {
  if (module1().windows.searchWindowOpen) {
    if (QWidget* search = windowRegistry().load("BrellSearchfm")) {
      search->showNormal();
      search->raise();
      search->activateWindow();
    }
    return;
  }
  if (ShowWindow("BrellSearchfm")) ButtonState(29) = 1;
}

// Shows or hides one place's HUD pictures and name label, those of them that exist.
void BrellQuarnetfm::hudVisible(const char* const (&widgets)[3], bool visible) {
  for (const char* name : widgets)
    if (QWidget* widget = findChild<QWidget*>(name)) widget->setVisible(visible);
}

void BrellQuarnetfm::fmHUDfirst_Click() {
  QAction* item = menuItem("fmHUDfirst");
  item->setChecked(!item->isChecked());
  hudVisible({"Picture2", "Picture3", "Label6"}, item->isChecked());
  RecordScriptLines({"[Toolbar]", "HUD_1st_place"});
  RedrawUnlessStartingUp();
}

void BrellQuarnetfm::fmHUDSecond_Click() {
  QAction* item = menuItem("fmHUDSecond");
  item->setChecked(!item->isChecked());
  // Only in split screen: outside it they would stand over the first place's sky.
  hudVisible({"Picture5", "Picture6", "Label5"},
             item->isChecked() && isItemChecked("cmdSplitScreen"));
  RecordScriptLines({"[Toolbar]", "HUD_2nd_place"});
  RedrawUnlessStartingUp();
}

// One place's grid: turned off, the grid button is released; turned on, it shows pressed
// when the other place's grid is on too.
void BrellQuarnetfm::flipGrid(const char* item, const char* otherItem, const char* word) {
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

void BrellQuarnetfm::mnuGridLines1_Click() {
  flipGrid("mnuGridLines1", "mnuGridLines2", "Grids_1st_place");
}

void BrellQuarnetfm::mnuGridLines2_Click() {
  flipGrid("mnuGridLines2", "mnuGridLines1", "Grids_2nd_place");
}

void BrellQuarnetfm::mnuEphemerels_Click() {
  QAction* item = menuItem("mnuEphemerels");
  item->setChecked(!item->isChecked());
  ButtonState(27) = item->isChecked() ? 1 : 0;
  ApplyToolbarStates();
  RedrawUnlessStartingUp();
  RecordScriptLines({"[Toolbar]", "Orbit_lines"});
}

void BrellQuarnetfm::mnuMazzolos_Click() {
  QAction* item = menuItem("mnuMazzolos");
  item->setChecked(!item->isChecked());
  Preferences& prefs = module1().prefs;
  prefs.mazzolosVisibility = item->isChecked() ? 1 : 0;
  prefs.showMazzolos = item->isChecked() ? -1 : 0;
  RecordScriptLines({"[Toolbar]", "Mazzolos", " " + std::to_string(prefs.mazzolosVisibility)});
  RedrawUnlessStartingUp();
}

void BrellQuarnetfm::mnuRefresh_Click() {
  RefreshLayout();
  RefreshScales();
  SkyPaneGeometry& panes = module1().panes;
  panes.sunRadiusTwips = SunRadiusTwips(panes.zoomFactor);
  // Draw once even while a search runs with drawing switched off.
  std::int16_t& moladDisplay = module1().prefs.moladDisplay;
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

void BrellQuarnetfm::aboutbrellquarnetfm_Click() { ShowAboutBox(); }

void BrellQuarnetfm::Exitfm_Click() { MDIForm_QueryUnload(0, 0); }

void BrellQuarnetfm::helptopicsfm_Click() { ShowHelpTopic(kHelpContents); }

void BrellQuarnetfm::mnuUpdatesCheck_Click() {
  QAction* item = menuItem("mnuUpdatesCheck");
  item->setChecked(!item->isChecked());
  SaveSetting("BrellQuarnetProject", "Options", "Automatic updates",
              item->isChecked() ? "1" : "0");
}

void BrellQuarnetfm::mnuOptions_Click() { ShowWindow("brellPreferencesfm"); }

void BrellQuarnetfm::mnuLocation_Click() { ShowWindow("brellplacefm"); }

void BrellQuarnetfm::mnuGPSsetup_Click() { ShowWindow("GPSsetup"); }

// The three map items share one map window, in the mode of the item last chosen: the item
// of the mode shown closes it; another item closes a map whose mode it replaces.
void BrellQuarnetfm::mapItem(const char* item, std::int16_t mode) {
  WindowFlags& windows = module1().windows;
  std::int16_t& mapMode = module1().shell.mapMode;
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

void BrellQuarnetfm::mnuFirstPlace_Click() { mapItem("mnuFirstPlace", 3); }

void BrellQuarnetfm::mnuSecondPlace_Click() { mapItem("mnuSecondPlace", 4); }

void BrellQuarnetfm::mnuTerminator_Click() { mapItem("mnuTerminator", 5); }

void BrellQuarnetfm::mnuGPS_Click() {
  GpsConnectionState& gps = module1().gps;
  QAction* item = menuItem("mnuGPS");
  if (!item->isChecked()) {
    GPSInitialization();
  } else if (!gps.gpsHasFix) {
    windowRegistry().load("GPStest");
  } else if (messageBoxes().ask("This will disconnect the GPS, proceed?...", "GPS connection",
                                MessageBoxes::Buttons::YesNoCancel) ==
             MessageBoxes::Answer::Yes) {
    windowRegistry().unload("GPStest");
    item->setChecked(false);
    gps.gpsHasFix = 0;
  }
}

void BrellQuarnetfm::GPSInitialization() {
  GpsConnectionState& gps = module1().gps;
  gps.gpsSavedSettings = GetSetting("BrellQuarnet", "Settings", "GPS serial-USB connection string");
  gps.gpsSettings = gps.gpsSavedSettings.empty() ? "38400,N,8,1" : gps.gpsSavedSettings;
  GPS_connect();
}

void BrellQuarnetfm::GPS_connect() { windowRegistry().load("GPStest"); }

// Shows the place list's name of a place taken from the list; a place not from the list, or a
// position the list no longer holds, leaves the label as it is.
void BrellQuarnetfm::showPlaceListName(QLabel* label, std::int32_t position) {
  if (position <= 0 || !shellHooks().placeListName) return;
  if (const auto name = shellHooks().placeListName(position))
    label->setText(QString::fromStdString(*name));
}

void BrellQuarnetfm::Label6_Click() { showPlaceListName(label6_, module1().place1.listIndex); }

void BrellQuarnetfm::Label5_Click() { showPlaceListName(label5_, module1().place2.listIndex); }

}  // namespace bq
