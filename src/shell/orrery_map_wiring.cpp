/*
 * Connects the orrery and world map windows to the rest of the program through service tables and
 * hooks, so their own code does not reach into the shell. WireOrreryAndMap first resets the
 * orrery/map services table and fills it with lambdas over the main window and the places dialog.
 * It then installs the recompute cycle's two drawing hooks, fills two places-dialog services and
 * registers a factory for each window. The lambdas look their windows up when they are called, so
 * most of them do nothing, or return an empty or false result, when the main window, the places
 * dialog, the orrery or the map is not loaded.
 */
#include "shell/orrery_map_wiring.h"

#include <QAction>
#include <QTimer>

#include "common/call_hook.h"
#include "common/program_state.h"
#include "dialogs/dialog_services.h"
#include "dialogs/places_dialog.h"
#include "orrery_map/map_window.h"
#include "orrery_map/orrery_map_services.h"
#include "orrery_map/orrery_window.h"
#include "platform/help_pages.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/script_player.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"
#include "sky/recompute_cycle.h"

namespace bq {
namespace {

// These names are the windows' registry keys and are also used for lookups with FindLoadedWindow
// and ShowWindowOnTop, so all these uses must agree.
constexpr const char* kOrrery = "brellOrreryfm";
constexpr const char* kMap = "BrellMapfm";

// Returns null when the places dialog is not loaded, and also when the window found is not a
// PlacesDialog, because qobject_cast returns null on a type mismatch.
PlacesDialog* OpenPlacesDialog() {
  return qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
}

void FillMainWindowServices(OrreryMapServices& s) {
  s.ephemerals = [] { CallHook(shellHooks().ephemerals); };
  s.openHelp = [](int topic) { ShowHelpTopic(topic); };
  s.centreOnMainWindow = centreOnMainWindow;
  s.splitScreenOn = [] {
    const MainWindow* main = mainWindow();
    // Split screen is read from the check mark of the cmdSplitScreen menu item, which
    // toggleSplitScreen flips; with no main window, split screen counts as off.
    return main && main->isItemChecked("cmdSplitScreen");
  };
  s.clickSplitScreen = [] {
    if (MainWindow* main = mainWindow()) main->toggleSplitScreen();
  };
  s.enableSplitScreen = [](bool enabled) {
    if (MainWindow* main = mainWindow()) main->setMenuItemEnabled("cmdSplitScreen", enabled);
  };
  s.orbitCoord = [](std::int16_t place) { CallHook(shellHooks().orbitCoord, place); };
  s.applyToolbarStates = ApplyToolbarStates;
  s.refresh = [] {
    if (MainWindow* main = mainWindow()) main->refreshDisplay();
  };
  s.failScript = [] { scriptPlayer().failSoon(); };
  s.clearMapMenuChecks = [] {
    if (MainWindow* main = mainWindow())
      for (const char* item : {"mnuFirstPlace", "mnuSecondPlace", "mnuTerminator"})
        main->menuItem(item)->setChecked(false);
  };
}

// The places dialog's boxes, read and written through its controller while it is open.
void FillPlacesServices(OrreryMapServices& s) {
  // box indexes the place column's boxes directly, so callers pass one of PlacesController's box
  // numbers; a closed dialog gives an empty string.
  s.placesBoxText = [](int place, int box) -> std::string {
    PlacesDialog* places = OpenPlacesDialog();
    return places ? places->controller().column(place).boxes[std::size_t(box)] : std::string();
  };
  s.writePlacesBoxes = [](int place, const std::string& longitude, const std::string& latitude,
                          const std::string& zone) {
    PlacesDialog* places = OpenPlacesDialog();
    if (!places) return;
    PlacesController& c = places->controller();
    // The three boxes go through typeBox in the order longitude, latitude, zone, and refresh then
    // brings the dialog's display up to date with the controller.
    c.typeBox(place, PlacesController::kLongitude, longitude);
    c.typeBox(place, PlacesController::kLatitude, latitude);
    c.typeBox(place, PlacesController::kZone, zone);
    places->refresh();
  };
  // Once the closing map has gone, so that it no longer counts as a window kept on top.
  s.placesToFront = [] {
    // A zero-delay singleShot runs the raise from the event loop after the current call returns.
    // Passing places as the context object drops the call if the dialog is destroyed first.
    if (PlacesDialog* places = OpenPlacesDialog())
      QTimer::singleShot(0, places, [places] { ShowAboveKeptOnTop(*places); });
  };
}

void HookIntoCycle() {
  CycleHooks& hooks = cycleHooks();
  // The cycle passes six numbers, which are packed in this order into the orrery controller's
  // drawing input; with no orrery loaded they are dropped.
  hooks.drawOrrery = [](double moonDistance, double sunDistance, double sunLongitude,
                        double moonLongitude, double moonLatitude, double obliquity) {
    if (auto* orrery = qobject_cast<OrreryWindow*>(FindLoadedWindow(kOrrery)))
      orrery->controller().drawOrrery(
          {moonDistance, sunDistance, sunLongitude, moonLongitude, moonLatitude, obliquity});
  };
  hooks.drawTerminator = [](double hourAngle, double declination) {
    if (auto* map = qobject_cast<MapWindow*>(FindLoadedWindow(kMap)))
      map->controller().drawTerminator(hourAngle, declination);
  };
}

void FillDialogServices() {
  DialogServices& services = dialogServices();
  // pickFirstPlaceOnMap / pickSecondPlaceOnMap: a map already up keeps its window and takes the new mode.
  services.locateOnMap = [](int mode) {
    // The mode is stored before the visibility check, so it is recorded whether or not a new map
    // window is shown.
    programState().shell.mapMode = std::int16_t(mode);
    const QWidget* map = FindLoadedWindow(kMap);
    if (map && map->isVisible()) return;
    ShowWindowOnTop(kMap);
  };
  services.orreryToTop = [] {
    if (QWidget* orrery = FindLoadedWindow(kOrrery)) KeepOnTop(*orrery, true);
  };
}

}  // namespace

void WireOrreryAndMap() {
  OrreryMapServices& services = orreryMapServices();
  // The table is reset to a default-constructed one first, so a second wiring keeps no lambda from
  // an earlier one.
  services = OrreryMapServices{};
  FillMainWindowServices(services);
  FillPlacesServices(services);
  HookIntoCycle();
  FillDialogServices();
  WindowRegistry& registry = windowRegistry();
  // The registry receives factories rather than windows; each factory builds its window with the
  // main window of that moment as parent.
  registry.addWindow(kOrrery, ToolWindow([] { return new OrreryWindow(mainWindow()); }));
  registry.addWindow(kMap, ToolWindow([] { return new MapWindow(mainWindow()); }));
}

}  // namespace bq
