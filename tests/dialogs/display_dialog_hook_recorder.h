/*
 * Points the shared display-dialog hooks at lambdas that count calls or keep the last argument, so
 * a test can check what the dialogs asked for. The hooks are reset both on construction and on
 * destruction, so hooks not set here stay empty and none outlives this object.
 */
#pragma once
// Installs display-dialog hooks that keep what the viewing-orientation and preferences
// windows asked of the main window, for the life of a test.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/display_dialog_hooks.h"

namespace bq::test {

class DisplayDialogHookRecorder {
 public:
  int recomputes = 0, viewBlocks = 0, toolbarApplied = 0, applied = 0, reloads = 0;
  // Indexed by the hook's place argument, 0 or 1; each slot keeps the last value passed and stays
  // empty until its hook runs.
  std::array<std::optional<DisplayApplier::ViewItem>, 2> viewItems;
  std::array<std::optional<bool>, 2> tiltEnabled;
  std::optional<bool> mazzolosMenu, scrollYes;
  int scrollYesCleared = 0;
  std::vector<std::string> moladimLabels;

  DisplayDialogHookRecorder() {
    DisplayDialogHooks& h = displayDialogHooks();
    h = DisplayDialogHooks{};
    h.recomputeAndShow = [this] { ++recomputes; };
    h.recordView = [this] { ++viewBlocks; };
    h.tickViewItem = [this](int place, DisplayApplier::ViewItem item) { viewItems[place] = item; };
    h.enableTiltButtons = [this](int place, bool on) { tiltEnabled[place] = on; };
    h.applyToolbarStates = [this] { ++toolbarApplied; };
    h.applyPreferences = [this] { ++applied; };
    h.tickMazzolosMenu = [this](bool on) { mazzolosMenu = on; };
    h.clearScrollYes = [this] { ++scrollYesCleared; };
    h.showScrolling = [this](bool yes) { scrollYes = yes; };
    h.renewTimeDateMoladim = [this](const std::string& label) { moladimLabels.push_back(label); };
    h.reloadOrientationWindow = [this] { ++reloads; };
  }
  ~DisplayDialogHookRecorder() { displayDialogHooks() = DisplayDialogHooks{}; }
  // Copying is deleted because the hooks capture this: a copy's destructor would clear hooks that
  // still report to the original.
  DisplayDialogHookRecorder(const DisplayDialogHookRecorder&) = delete;
  DisplayDialogHookRecorder& operator=(const DisplayDialogHookRecorder&) = delete;
};

}  // namespace bq::test
