#include "shell/search_wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "common/call_hook.h"
#include "dialogs/time_date_controller.h"
#include "platform/help_pages.h"
#include "search/search_controller.h"
#include "search/search_window.h"
#include "shell/main_window.h"
#include "shell/orientation_file.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"
#include "shell/window_registry.h"
#include "sky/recompute_cycle.h"

namespace bq {
namespace {

constexpr const char* kSearch = "BrellSearchfm";

// Owned by the application, so that it goes before Qt does.
QPointer<SearchController>& Controller() {
  static QPointer<SearchController> controller;
  return controller;
}

void FillServices(SearchServices& s) {
  s.stopClock = [] {
    if (MainWindow* main = mainWindow()) main->programClock().stop();
  };
  s.refresh = [] {
    if (MainWindow* main = mainWindow()) main->refreshDisplay();
  };
  s.setClockInterval = [](int milliseconds) {
    if (MainWindow* main = mainWindow()) main->setClockInterval(milliseconds);
  };
  s.applyToolbarStates = ApplyToolbarStates;
  s.centreOnMainWindow = centreOnMainWindow;
  s.splitScreenOn = [] {
    const MainWindow* main = mainWindow();
    return main && main->isItemChecked("cmdSplitScreen");
  };
  s.enableSplitScreen = [](bool enabled) {
    if (MainWindow* main = mainWindow()) main->setMenuItemEnabled("cmdSplitScreen", enabled);
  };
  s.showInstant = [](const std::string& date, const std::string& time) {
    timeDate().showInstant(date, time);
  };
  s.saveOrient = [] { SaveOrient(0); };
  s.openHelp = [](int topic) { ShowHelpTopic(topic); };
}

SearchController* NewController() {
  auto* controller = new SearchController(QCoreApplication::instance());
  FillServices(controller->services);
  return controller;
}

}  // namespace

SearchController& searchController() {
  if (!Controller()) Controller() = NewController();
  return *Controller();
}

void WireSearch() {
  delete Controller().data();
  Controller() = NewController();

  CycleHooks& cycle = cycleHooks();
  cycle.stopAndTidy = [] { searchController().stopAndTidy(); };
  cycle.bringSearchWindowToFront = [] {
    if (QWidget* search = FindLoadedWindow(kSearch)) {
      search->raise();
      search->activateWindow();
    }
  };
  // The work files are opened and closed for each record: none stays open to be closed.
  shellHooks().closeWorkFiles = [] {};
  shellHooks().closeConjunctionWorkFile = [] {};
  timeDate().hooks.stopRunningSearch = [] { searchController().stopRunningSearch(); };

  windowRegistry().addWindow(
      kSearch, ToolWindow([] { return new SearchWindow(searchController(), mainWindow()); },
                          [] { searchController().unload(); }));
}

}  // namespace bq
