#include "scripts/script_controls.h"

#include "common/program_state.h"
#include "shell/main_window.h"
#include "shell/window_helpers.h"

namespace bq {

std::int16_t& ToolbarState(int button) { return programState().toolbarStates[std::size_t(button)]; }

void EnableButtons(std::initializer_list<int> buttons, bool enabled) {
  if (MainWindow* main = mainWindow())
    for (int button : buttons) main->setToolbarButtonEnabled(button, enabled);
}

void EnableItems(std::initializer_list<const char*> items, bool enabled) {
  if (MainWindow* main = mainWindow())
    for (const char* item : items) main->setMenuItemEnabled(item, enabled);
}

void ResetScriptControls() {
  for (int button : {36, 37, 39}) ToolbarState(button) = 0;
  ApplyToolbarStates();
  EnableButtons({36, 37, 38}, false);
  EnableItems({"mnuRunScript", "mnuPauseScript", "mnuStopScript"}, false);
  EnableItems({"mnuEditScript"}, true);
}

}  // namespace bq
