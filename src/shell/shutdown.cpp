// Closing the program: placement kept, windows unloaded, with a guard that ends the program
// when closing stalls. The searches' work files are closed after each record: none is left open.
#include <QCloseEvent>

#include "common/program_state.h"
#include "platform/window_registry.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/window_placement.h"

namespace bq {

void MainWindow::shutDown(int, int) {
  WindowFlags& windows = programState().windows;
  try {
    shutdownTimer_.start();
    SaveMainPlacement(*this);
    windows.appClosing = -1;
    unloadWindows();
  } catch (...) {
    // Closing cannot fail: whatever went wrong, the program still ends.
  }
  if (!windows.searchWindowOpen) shutdownTimer_.stop();
  endProgram_();
}

// The registered windows in the order they came, the search window last.
void MainWindow::unloadWindows() {
  UnloadSplash();
  if (AboutBox* about = CurrentAboutBox()) about->reject();
  for (const std::string& name : windowRegistry().windowNames())
    if (name != "BrellSearchfm") windowRegistry().unload(name);
  if (programState().windows.searchWindowOpen) windowRegistry().unload("BrellSearchfm");
}

void MainWindow::ShutdownTimerProc() {
  shutdownTimer_.stop();
  stallEnd_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!programState().windows.appClosing) shutDown(0, 0);
  event->accept();
}

}  // namespace bq
