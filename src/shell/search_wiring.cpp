/*
 * Keeps one SearchController for the whole run, parented to the application object and held
 * through a QPointer. searchController() makes it on first use. WireSearch replaces any existing
 * controller, then points the recompute cycle's search hooks and the time and date window's stop
 * hook at it, and registers the search window. All of these, and the window's factory and unload,
 * reach the controller through searchController() each time they run. The services handed to the
 * controller look up the main window at each call and do nothing, or report false, when there is
 * none.
 */
#include "shell/search_wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "common/call_hook.h"
#include "common/program_state.h"
#include "dialogs/time_date_controller.h"
#include "platform/help_pages.h"
#include "platform/orientation_file.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "search/search_controller.h"
#include "search/search_file_io.h"
#include "search/search_window.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"
#include "sky/recompute_cycle.h"

namespace bq {
namespace {

constexpr const char* kSearch = "BrellSearchfm";

// Owned by the application, so that it goes before Qt does.
QPointer<SearchController>& Controller() {
  // The QPointer reads null once the controller is deleted, so searchController() then builds a
  // new one rather than handing back a dangling reference.
  static QPointer<SearchController> controller;
  return controller;
}

void BringSearchWindowToFront() {
  if (QWidget* search = FindLoadedWindow(kSearch); search && search->isVisible())
    ShowAboveKeptOnTop(*search);
}

void FillServices(SearchServices& s) {
  s.stopClock = [] {
    if (MainWindow* main = mainWindow()) main->programClock().stop();
  };
  s.refresh = [] {
    if (MainWindow* main = mainWindow()) main->refreshDisplay();
  };
  // The search's own intervals, 0 among them, bypass the range a user may type.
  s.setClockInterval = [](int milliseconds) {
    if (MainWindow* main = mainWindow()) main->clockTimer().setInterval(milliseconds);
  };
  s.applyToolbarStates = ApplyToolbarStates;
  s.centreOnMainWindow = centreOnMainWindow;
  s.splitScreenOn = [] {
    const MainWindow* main = mainWindow();
    // False when there is no main window, just as when the item is unchecked.
    return main && main->isItemChecked("cmdSplitScreen");
  };
  s.enableSplitScreen = [](bool enabled) {
    if (MainWindow* main = mainWindow()) main->setMenuItemEnabled("cmdSplitScreen", enabled);
  };
  s.showInstant = [](const std::string& date, const std::string& time, bool accuracyAccepted) {
    return timeDate().showInstant(date, time, accuracyAccepted);
  };
  s.clockRunning = [] {
    MainWindow* main = mainWindow();
    return main && main->clockTimer().isActive();
  };
  s.setClockRunning = [](bool running) {
    if (MainWindow* main = mainWindow()) {
      if (running) main->clockTimer().start();
      else main->clockTimer().stop();
    }
  };
  s.bringToFront = BringSearchWindowToFront;
  s.saveOrient = [] { SaveOrient(0); };
  s.openHelp = [](int topic) { ShowHelpTopic(topic); };
  s.today = [] { return QDate::currentDate(); };
  s.nowText = GeneralDateTimeNow;
  s.renewPlaces = RenewPlaces;
  s.renewDailyPaths = [] {
    // Daily paths of place 1 and then place 2, then the recompute cycle; the casts match the
    // hook's std::int16_t parameter.
    CallHook(shellHooks().orbitCoord, std::int16_t(1));
    CallHook(shellHooks().orbitCoord, std::int16_t(2));
    CallHook(shellHooks().ephemerals);
  };
}

SearchController* NewController() {
  // Parented to the application object, so Qt deletes it along with that object if nothing has
  // deleted it before.
  auto* controller = new SearchController(QCoreApplication::instance());
  // Services are filled before the controller is handed out, so no caller sees it with empty
  // services.
  FillServices(controller->services);
  return controller;
}

}  // namespace

SearchController& searchController() {
  if (!Controller()) Controller() = NewController();
  return *Controller();
}

void WireSearch() {
  // Deleting a null pointer does nothing, so a first call is fine; a deleted controller leaves the
  // QPointer null until the next line refills it.
  delete Controller().data();
  Controller() = NewController();

  CycleHooks& cycle = cycleHooks();
  // A failing run stops whichever step runs: step 1 as its stop button does.
  cycle.stopAndTidy = [] {
    SearchController& search = searchController();
    if (programState().windows.moladSearchRunning != 0) search.stop();
    else search.stopAndTidy();
  };
  cycle.bringSearchWindowToFront = BringSearchWindowToFront;
  cycle.moladSearchStep = [](std::int16_t place, const PlaceTest& test) {
    // The cycle numbers places from 1, while the controller takes an index from 0: place 1 becomes
    // index 0.
    return searchController().moladSearchStep(place - 1, test.sunMoon, test.t, test.date,
                                              test.time);
  };
  cycle.moonSearchStep = [](std::int16_t place, const PlaceTest& test) {
    return searchController().moonSearchStep(place - 1, test.sunMoon, test.t);
  };
  timeDate().hooks.stopRunningSearch = [] { searchController().stopRunningSearch(); };

  // Both lambdas call searchController() when they run, so they reach the controller made above,
  // or a later replacement.
  windowRegistry().addWindow(
      kSearch, ToolWindow([] { return new SearchWindow(searchController(), mainWindow()); },
                          [] { searchController().unload(); }));
}

}  // namespace bq
