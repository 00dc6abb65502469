#include "shell/display_dialogs_wiring.h"

#include <QAction>

#include "common/call_hook.h"
#include "common/program_state.h"
#include "common/script_recorders.h"
#include "dialogs/display_dialog_hooks.h"
#include "dialogs/preferences_window.h"
#include "dialogs/time_date_controller.h"
#include "dialogs/view_orientation_window.h"
#include "platform/help_pages.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "shell/display_preferences.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

constexpr int kCompassButton = 28;  // "compassbutfm"
constexpr const char* kOrientation = "BrellViewOrientfm";

// Ticks or clears the main window's menu item `name`.
void TickMenuItem(const char* name, bool ticked) {
  if (MainWindow* main = mainWindow())
    if (QAction* item = main->menuItem(name)) item->setChecked(ticked);
}

// Builds the open orientation window afresh, so that it takes the new names and options. The
// new one keeps the old one's topmost band and its pressed toolbar button: closing the old one
// released the button of a window that is open again.
void ReloadOrientationWindow() {
  std::int16_t& button = programState().toolbarStates[kCompassButton];
  const std::int16_t pressed = button;
  const QWidget* old = FindLoadedWindow(kOrientation);
  const bool onTop = old && old->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  windowRegistry().unload(kOrientation);
  QWidget* window = onTop ? ShowWindowOnTop(kOrientation) : ShowWindow(kOrientation);
  if (window && pressed == 1) {
    button = 1;
    ApplyToolbarStates();
  }
}

void FillHooks() {
  DisplayDialogHooks& hooks = displayDialogHooks();
  hooks.recomputeAndShow = [] { CallHook(shellHooks().ephemerals); };
  hooks.recordView = RecordView;
  hooks.tickViewItem = [](int place, DisplayApplier::ViewItem item) {
    if (MainWindow* main = mainWindow()) main->tickViewItem(place, item);
  };
  hooks.enableTiltButtons = [](int place, bool enabled) {
    if (MainWindow* main = mainWindow()) main->setTiltButtonsEnabled(place, enabled);
  };
  hooks.applyToolbarStates = ApplyToolbarStates;
  hooks.centreOnMainWindow = centreOnMainWindow;
  hooks.openHelp = [](int topic) { ShowHelpTopic(topic); };
  hooks.applyPreferences = [] {
    if (MainWindow* main = mainWindow()) ApplyPreferences(*main);
  };
  hooks.tickMazzolosMenu = [](bool ticked) { TickMenuItem("mnuMazzolos", ticked); };
  hooks.clearScrollYes = [] { TickMenuItem("mnuScrollYes", false); };
  hooks.showScrolling = [](bool yes) {
    TickMenuItem("mnuScrollYes", yes);
    TickMenuItem("mnuScrollNo", !yes);
  };
  // The controller forms the same label from the preferences it renews from.
  hooks.renewTimeDateMoladim = [](const std::string&) {
    timeDate().RefreshAfterPreferences();
  };
  hooks.reloadOrientationWindow = ReloadOrientationWindow;
}

}  // namespace

void WireDisplayDialogs() {
  FillHooks();
  WindowRegistry& registry = windowRegistry();
  registry.addWindow(kOrientation, ToolWindow([] { return new ViewOrientationWindow(mainWindow()); }));
  registry.addWindow("brellPreferencesfm",
                     ToolWindow([] { return new PreferencesWindow(mainWindow()); }));
}

}  // namespace bq
