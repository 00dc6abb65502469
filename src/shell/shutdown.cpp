// Closing the program: placement kept, windows unloaded, work files closed, with a guard that
// ends the program when closing stalls.
#include <QCloseEvent>

#include "common/module1.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/splash_window.h"
#include "shell/window_placement.h"
#include "shell/window_registry.h"

namespace bq {

void BrellQuarnetfm::MDIForm_QueryUnload(int, int) {
  WindowFlags& windows = module1().windows;
  try {
    shutdownTimer_.start();
    SaveMainPlacement(*this);
    windows.appClosing = -1;
    unloadWindows();
  } catch (...) {
    // Closing cannot fail: whatever went wrong, the program still ends.
  }
  if (!windows.searchWindowOpen) shutdownTimer_.stop();
  CallHook(shellHooks().closeWorkFiles);
  endProgram_();
}

// The registered windows in the order they came, the search window last.
void BrellQuarnetfm::unloadWindows() {
  UnloadSplash();
  if (BrellAboutfrm* about = CurrentAboutBox()) about->reject();
  for (const std::string& name : windowRegistry().windowNames())
    if (name != "BrellSearchfm") windowRegistry().unload(name);
  if (module1().windows.searchWindowOpen) windowRegistry().unload("BrellSearchfm");
}

void BrellQuarnetfm::ShutdownTimerProc() {
  shutdownTimer_.stop();
  CallHook(shellHooks().closeWorkFiles);
  stallEnd_();
}

void BrellQuarnetfm::closeEvent(QCloseEvent* event) {
  if (!module1().windows.appClosing) MDIForm_QueryUnload(0, 0);
  event->accept();
}

}  // namespace bq
