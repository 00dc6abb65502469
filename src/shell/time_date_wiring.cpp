#include "shell/time_date_wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "calendar/rise_set_list.h"
#include "common/call_hook.h"
#include "common/program_state.h"
#include "dialogs/add_time_dialog.h"
#include "dialogs/time_date_controller.h"
#include "dialogs/time_date_dialog.h"
#include "engine/orbit_coord.h"
#include "platform/help_pages.h"
#include "platform/orientation_file.h"
#include "platform/window_registry.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

// Owned by the application, so that it goes before Qt does.
QPointer<TimeDateController>& Controller() {
  static QPointer<TimeDateController> controller;
  return controller;
}

// The rise-and-set list of both places, the second only while the screen is split.
void FillRiseSetList(TextList& list) {
  const MainWindow* main = mainWindow();
  RiseSetTimes(list, main && main->isItemChecked("cmdSplitScreen"));
}

TimeDateController* NewController() {
  auto* controller = new TimeDateController(QCoreApplication::instance());
  TimeDateHooks& hooks = controller->hooks;
  // The shell's hooks are looked up when they run: the recompute cycle plugs in later.
  hooks.ephemerals = [] { CallHook(shellHooks().ephemerals); };
  hooks.orbitCoord = [](std::int16_t place) { CallHook(shellHooks().orbitCoord, place); };
  hooks.riseSetTimes = FillRiseSetList;
  hooks.saveOrient = SaveOrient;
  hooks.recordedInstant = [] {
    const RecordedState& recorded = programState().recorded;
    return RecordedInstant{recorded.recordedDate, recorded.recordedTime};
  };
  hooks.setRecordedInstant = [](const RecordedInstant& instant) {
    RecordedState& recorded = programState().recorded;
    recorded.recordedDate = instant.date;
    recorded.recordedTime = instant.time;
  };
  hooks.applyToolbarStates = ApplyToolbarStates;
  hooks.centreOnMainWindow = centreOnMainWindow;
  hooks.showHelp = [](int topic) { ShowHelpTopic(topic); };
  return controller;
}

}  // namespace

TimeDateController& timeDate() {
  if (!Controller()) Controller() = NewController();
  return *Controller();
}

void ShowInstantInTimeDatePickers() {
  TimeDateController& controller = timeDate();
  if (!controller.loaded()) return;
  const DisplayedInstant& instant = programState().instant;
  controller.setPickers(instant.displayedDate, instant.displayedTime);
}

void WireTimeDateWindows() {
  delete Controller().data();
  Controller() = NewController();

  WindowRegistry& registry = windowRegistry();
  registry.addWindow(
      "BrellTimedatefm",
      ToolWindow([] { return new TimeDateWindow(timeDate(), mainWindow()); },
                 // Loaded hidden by a caller of its pickers: unloading forgets that state.
                 [] { timeDate().unload(); }));
  registry.addWindow("brellAddTimefm",
                     {[]() -> QWidget* { return AddTimeWindow::Load(timeDate(), mainWindow()); },
                      [] {
                        if (AddTimeWindow* dialog = AddTimeWindow::Loaded(timeDate())) {
                          dialog->close();
                          delete dialog;
                        }
                      }});

  // The daily-path scan ends with this while the window is loaded and no search runs.
  SetRiseSetTimesHook([] {
    TimeDateController& controller = timeDate();
    FillRiseSetList(controller.riseSetList());
  });
}

}  // namespace bq
