/*
 * Small helpers that put the script toolbar buttons and menu items into their idle state. The
 * enabling helpers do nothing without a main window, whereas the stored toolbar states are always
 * cleared.
 */
#include "scripts/script_controls.h"

#include "common/program_state.h"
#include "scripts/script_host.h"

namespace bq {

std::int16_t& ToolbarState(int button) { return programState().toolbarStates[std::size_t(button)]; }

void EnableButtons(std::initializer_list<int> buttons, bool enabled) {
  ScriptHost& host = scriptHost();
  if (host.hasMainWindow())
    for (int button : buttons) host.setToolbarButtonEnabled(button, enabled);
}

void EnableItems(std::initializer_list<const char*> items, bool enabled) {
  ScriptHost& host = scriptHost();
  if (host.hasMainWindow())
    for (const char* item : items) host.setMenuItemEnabled(item, enabled);
}

void ResetScriptControls() {
  // The stored states are cleared and applied through the host first, and only then are the
  // buttons and items disabled.
  for (int button : {36, 37, 39}) ToolbarState(button) = 0;
  scriptHost().applyToolbarStates();
  EnableButtons({36, 37, 38}, false);
  EnableItems({"mnuRunScript", "mnuPauseScript", "mnuStopScript"}, false);
  EnableItems({"mnuEditScript"}, true);
}

}  // namespace bq
