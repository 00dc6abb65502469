#include "shell/time_date_wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "calendar/rise_set_list.h"
#include "common/call_hook.h"
#include "common/module1.h"
#include "dialogs/add_time_dialog.h"
#include "dialogs/time_date_controller.h"
#include "dialogs/time_date_dialog.h"
#include "engine/orbit_coord.h"
#include "platform/help_pages.h"
#include "shell/main_window.h"
#include "shell/orientation_file.h"
#include "shell/shell_hooks.h"
#include "shell/tool_window.h"
#include "shell/window_helpers.h"
#include "shell/window_registry.h"

namespace bq {
namespace {

// Owned by the application, so that it goes before Qt does.
QPointer<TimeDateController>& Controller() {
  static QPointer<TimeDateController> controller;
  return controller;
}

// The rise-and-set list of both places, the second only while the screen is split.
void FillRiseSetList(TextList& list) {
  const BrellQuarnetfm* main = MainForm();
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
    const RecordedState& recorded = module1().recorded;
    return RecordedInstant{recorded.recordedDate, recorded.recordedTime};
  };
  hooks.setRecordedInstant = [](const RecordedInstant& instant) {
    RecordedState& recorded = module1().recorded;
    recorded.recordedDate = instant.date;
    recorded.recordedTime = instant.time;
  };
  hooks.pcTimeZone = [] { return module1().pcTimeZone; };
  hooks.applyToolbarStates = ApplyToolbarStates;
  hooks.centerOnMainForm = CenterOnMainForm;
  hooks.showHelp = [](int topic) { ShowHelpTopic(topic); };
  return controller;
}

}  // namespace

TimeDateController& TimeDateWindow() {
  if (!Controller()) Controller() = NewController();
  return *Controller();
}

void ShowInstantInTimeDatePickers() {
  TimeDateController& controller = TimeDateWindow();
  if (!controller.loaded()) return;
  const DisplayedInstant& instant = module1().instant;
  controller.setPickers(instant.displayedDate, instant.displayedTime);
}

void WireTimeDateWindows() {
  delete Controller().data();
  Controller() = NewController();

  WindowRegistry& registry = windowRegistry();
  registry.addWindow(
      "BrellTimedatefm",
      ToolWindow([] { return new BrellTimedatefm(TimeDateWindow(), MainForm()); },
                 // Loaded hidden by a caller of its pickers: unloading forgets that state.
                 [] { TimeDateWindow().Form_QueryUnload(); }));
  registry.addWindow("brellAddTimefm",
                     {[]() -> QWidget* { return BrellAddTimefm::Load(TimeDateWindow(), MainForm()); },
                      [] {
                        if (BrellAddTimefm* dialog = BrellAddTimefm::Loaded(TimeDateWindow())) {
                          dialog->close();
                          delete dialog;
                        }
                      }});

  // The daily-path scan ends with this while the window is loaded and no search runs.
  SetRiseSetTimesHook([] {
    TimeDateController& controller = TimeDateWindow();
    FillRiseSetList(controller.riseSetList());
  });
}

}  // namespace bq
