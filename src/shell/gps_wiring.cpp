/*
 * Binds the GPS reader and setup windows to the rest of the program. FillHooks gives gpsHooks()
 * the serial-port list, menu ticking, window opening and closing, help and delayed calls, each
 * finding the main window or places window afresh and doing nothing when it is absent. WireGps
 * then lets the places dialog read the fix from the reader window and registers both windows'
 * factories.
 */
#include "shell/gps_wiring.h"

#include <QAction>
#include <QTimer>

#include "common/program_state.h"
#include "dialogs/dialog_services.h"
#include "dialogs/places_dialog.h"
#include "gps/gps_hooks.h"
#include "gps/gps_reader_window.h"
#include "gps/gps_setup_window.h"
#include "gps/serial_ports.h"
#include "platform/help_pages.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "shell/main_window.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

constexpr const char* kReader = "GPStest";
constexpr const char* kSetup = "GPSsetup";

void FillHooks() {
  GpsHooks& hooks = gpsHooks();
  hooks.candidatePorts = SystemSerialPorts;
  hooks.tickGpsMenu = [](bool ticked) {
    if (MainWindow* main = mainWindow())
      if (QAction* item = main->menuItem("mnuGPS")) item->setChecked(ticked);
  };
  hooks.fixChanged = [] {
    // When the places window is not loaded the cast yields nullptr and the fix is not followed.
    if (auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm")))
      places->followGpsFix();
  };
  hooks.gpsConnect = [] {
    if (MainWindow* main = mainWindow()) main->connectGps();
  };
  hooks.closeReader = [] { windowRegistry().unload(kReader); };
  hooks.showSetup = [] { ShowWindow(kSetup); };
  // Closing, not releasing at once: the setup window may be running the handler that asks.
  hooks.closeSetup = [] {
    if (programState().gps.gpsSetupWindowOpen)
      if (QWidget* setup = windowRegistry().load(kSetup)) setup->close();
  };
  hooks.centreOnMainWindow = centreOnMainWindow;
  hooks.openHelp = [](int topic) { ShowHelpTopic(topic); };
  hooks.later = [](int milliseconds, std::function<void()> then) {
    // The main window is the timer's context, so the call is dropped if that window goes first.
    if (MainWindow* main = mainWindow()) QTimer::singleShot(milliseconds, main, std::move(then));
  };
}

// The loaded reader, nullptr when none.
GpsReaderWindow* LoadedReader() {
  // Asks the registry only while the open flag is set, so asking for the fix does not load a
  // reader.
  return programState().gps.gpsReaderWindowOpen
             ? qobject_cast<GpsReaderWindow*>(windowRegistry().load(kReader))
             : nullptr;
}

}  // namespace

void WireGps() {
  FillHooks();
  dialogServices().gpsFix = []() -> std::optional<GpsFixTexts> {
    // Without a fix, or without a loaded reader, the places dialog gets std::nullopt.
    GpsReaderWindow* reader = programState().gps.gpsHasFix ? LoadedReader() : nullptr;
    if (!reader) return std::nullopt;
    return GpsFixTexts{reader->TextLat().toStdString(), reader->TextLon().toStdString(),
                       reader->TextAlt().toStdString()};
  };
  WindowRegistry& registry = windowRegistry();
  registry.addWindow(kReader, ToolWindow([] {
                       auto* reader = new GpsReaderWindow(gpsHooks(), mainWindow());
                       reader->load();
                       return reader;
                     }));
  registry.addWindow(kSetup, ToolWindow([] { return new GpsSetupWindow(gpsHooks(), mainWindow()); }));
}

}  // namespace bq
