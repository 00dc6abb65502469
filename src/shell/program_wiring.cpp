/*
 * Fills the shell's hook tables, the dialogs' service table and the window registry with
 * callables, then runs the other wire functions in a fixed sequence. Most callables look up the
 * main window only when they run, and they do nothing or fall back to a default when there is
 * none. Dialogs are built on demand through DialogWindow, whose shared slot lets its load closure,
 * its unload closure and the finished connection agree on one live instance. Pane commands are
 * pairs of a registry name and a MainWindow member, bound through onMainWindow.
 */
#include "shell/program_wiring.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <utility>

#include "common/place_list.h"
#include "common/program_state.h"
#include "dialogs/dialog_services.h"
#include "dialogs/followable_bodies.h"
#include "dialogs/places_dialog.h"
#include "dialogs/time_lapse_dialog.h"
#include "engine/constellation_files.h"
#include "engine/orbit_coord.h"
#include "platform/help_pages.h"
#include "platform/kept_on_top.h"
#include "platform/orientation_file.h"
#include "platform/panel_status_bar.h"
#include "platform/system_time_zone.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "shell/cycle_wiring.h"
#include "shell/display_dialogs_wiring.h"
#include "shell/display_preferences.h"
#include "shell/gps_wiring.h"
#include "shell/main_window.h"
#include "shell/orrery_map_wiring.h"
#include "shell/saved_preferences.h"
#include "shell/scripts_wiring.h"
#include "shell/search_wiring.h"
#include "shell/settings_hooks.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "shell/update_wiring.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

// Runs `member` on the main window in force, when there is one.
template <class... Args>
void onMainWindow(void (MainWindow::*member)(Args...), Args... args) {
  // With no main window the call is dropped silently, so callers need no check of their own.
  if (MainWindow* main = mainWindow()) (main->*member)(args...);
}

// A dialog loaded on first use, owned by the main window, released when it closes; each
// loading builds it afresh, so its load steps run again.
template <class Dialog>
WindowRegistry::Window DialogWindow() {
  // Shared so that load, unload and the finished handler all see one pointer; QPointer also clears
  // itself when the dialog is destroyed.
  auto slot = std::make_shared<QPointer<Dialog>>();
  auto load = [slot]() -> QWidget* {
    // A live dialog is reused, so repeated loads return the same window until it finishes.
    if (!*slot) {
      auto* dialog = new Dialog(dialogServices(), mainWindow());
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      // A closed dialog is only deleted later: the next loading must not find it.
      QObject::connect(dialog, &QDialog::finished, dialog, [slot] { *slot = nullptr; });
      *slot = dialog;
    }
    return slot->data();
  };
  auto unload = [slot] {
    if (Dialog* dialog = slot->data()) {
      // reject() emits finished first, which clears the slot before the dialog is deleted.
      dialog->reject();
      delete dialog;
    }
  };
  return {load, unload};
}

void WireShellHooks() {
  ShellHooks& hooks = shellHooks();
  // A damaged constellation file keeps the records read before the damage; start-up reports
  // the damaged line once and goes on.
  hooks.openConstData = OpenConstData;
  hooks.readSystemTimeZone = ReadSystemTimeZone;
  // With no main window the preferences are not read at all.
  hooks.readSavedPreferences = [](std::int16_t mode) {
    if (MainWindow* main = mainWindow()) ReadSavedPreferences(mode, *main);
  };
  hooks.renewDisplay = [] {
    if (MainWindow* main = mainWindow()) RenewDisplay(*main);
  };
  hooks.orbitCoord = OrbitCoord;
  // PlaceListPosition counts from 1, and 0 means the place is not in the list; for example,
  // position 3 yields placeListNames[2].
  hooks.placeListName = [](int place) -> std::optional<std::string> {
    const PlaceList& list = programState().placeList;
    const std::int32_t position = PlaceListPosition(list, programState().place(place));
    if (position == 0) return std::nullopt;
    return list.placeListNames[std::size_t(position - 1)];
  };

  SettingsHooks& settings = settingsHooks();
  // A list read again (a script's end) under an open places window: its rows follow the list.
  settings.loadPlaceList = [] {
    LoadPlaceList();
    // The rows are refreshed only when the places window is flagged open and is found loaded as a
    // PlacesDialog.
    if (!programState().windows.placesWindowOpen) return;
    if (auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm")))
      places->followReloadedList();
  };
  // Body numbers outside 0 to kFollowableBodies-1 are ignored, so bodyNames is never written out
  // of range.
  settings.nameFollowedSign = [](int body, bool hebrew) {
    if (body >= 0 && body < kFollowableBodies)
      programState().bodies.bodyNames[std::size_t(body)] = FollowableBodyNames(hebrew)[std::size_t(body)];
  };
}

void WireDialogServices() {
  DialogServices& services = dialogServices();
  services.saveOrient = [] { SaveOrient(0); };
  services.keepRecordedTimeLapse = [] {
    ProgramState& m = programState();
    // Copies the live time-lapse fields and clock interval into the recorded state.
    m.recorded.recordedTimeLapseFields = m.clock.timeLapseFields;
    m.recorded.recordedClockInterval = m.clock.clockInterval;
  };
  services.setClockInterval = [](int milliseconds) {
    // The explicit template argument fixes Args to std::int32_t, so the int converts to it;
    // without it, deduction from the member and from the argument would conflict.
    onMainWindow<std::int32_t>(&MainWindow::setClockInterval, milliseconds);
  };
  services.applyToolbarStates = ApplyToolbarStates;
  services.renewPlaces = RenewPlaces;
  services.showPlaceName = [](int place, const std::string& name) {
    if (MainWindow* main = mainWindow())
      main->statusBarNumber(place == 0 ? 2 : 3)->setPanelText(8, QString::fromStdString(name));
  };
  services.splitScreenOn = [] {
    const MainWindow* main = mainWindow();
    // With no main window, split screen counts as on.
    return !main || main->isItemChecked("cmdSplitScreen");
  };
  services.openHelp = [](int topic) { ShowHelpTopic(topic); };
}

void RegisterWindowsAndCommands() {
  WindowRegistry& registry = windowRegistry();
  registry.addWindow("brellTimeLapse", DialogWindow<TimeLapseDialog>());
  registry.addWindow("brellplacefm", DialogWindow<PlacesDialog>());

  using Command = void (MainWindow::*)();
  const std::pair<const char*, Command> commands[] = {
      {"cmbZoom_Click", &MainWindow::applyZoomText},
      {"cmdSplitScreen_Click", &MainWindow::toggleSplitScreen},
      {"tiltup1", &MainWindow::tiltFirstPlaceUp},
      {"tiltdown1", &MainWindow::tiltFirstPlaceDown},
      {"tiltup2", &MainWindow::tiltSecondPlaceUp},
      {"tiltdown2", &MainWindow::tiltSecondPlaceDown},
      {"ccwfm", &MainWindow::turnFirstPlaceLeft},
      {"cwfm", &MainWindow::turnFirstPlaceRight},
      {"ccwfm2", &MainWindow::turnSecondPlaceLeft},
      {"cwfm2", &MainWindow::turnSecondPlaceRight},
      {"fmFixMoon_Click", &MainWindow::centreFirstPlaceOnMoon},
      {"fmFixSun_Click", &MainWindow::centreFirstPlaceOnSun},
      {"fmFixAzimuth_Click", &MainWindow::fixFirstPlaceAzimuth},
      {"fmFixMoon2_Click", &MainWindow::centreSecondPlaceOnMoon},
      {"fmFixSun2_Click", &MainWindow::centreSecondPlaceOnSun},
      {"fmFixAzimuth2_Click", &MainWindow::fixSecondPlaceAzimuth},
  };
  // Each lambda copies the member pointer into its own capture, so it stays valid after the loop.
  for (const auto& [name, member] : commands)
    registry.addCommand(name, [member = member] { onMainWindow(member); });
}

}  // namespace

void WireProgram() {
  WireCycle();
  WireShellHooks();
  WireDialogServices();
  RegisterWindowsAndCommands();
  WireTimeDateWindows();
  WireSearch();
  WireDisplayDialogs();
  WireGps();
  WireOrreryAndMap();
  WireUpdateService();
  WireScripts();
  // The watch over windows brought forward is set up last, after every window above has been
  // registered.
  WatchWindowsBroughtForward();
}

}  // namespace bq
