#pragma once
// The main window with the program's own wiring: the real start-up hooks, dialogs and pane
// commands, over the fresh state, folders and message boxes of ShellTest.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "dialogs/dialog_services.h"
#include "dialogs/display_dialog_hooks.h"
#include "gps/gps_hooks.h"
#include "orrery_map/orrery_map_services.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "scripts/script_services.h"
#include "shell/program_wiring.h"
#include "shell/settings_hooks.h"
#include "shell/splash_window.h"
#include "sky/recompute_cycle.h"
#include "support/cpu_time.h"
#include "update/splash_hooks.h"
#include "shell_fixture.h"

namespace bq::test {

class WiredProgramTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearHookTables();
    WireProgram();
  }
  void TearDown() override {
    ShellTest::TearDown();
    ClearHookTables();
  }

  // Empties every hook table, so that only what the program wires is set.
  static void ClearHookTables() {
    shellHooks() = ShellHooks{};
    settingsHooks() = SettingsHooks{};
    dialogServices() = DialogServices{};
    displayDialogHooks() = DisplayDialogHooks{};
    cycleHooks() = CycleHooks{};
    gpsHooks() = GpsHooks{};
    orreryMapServices() = OrreryMapServices{};
    scriptWindowServices() = ScriptWindowServices{};
    splashHooks() = SplashHooks{};
  }

  // File > Exit: the program ends, its folders kept.
  void Exit() {
    window->menuItem("Exitfm")->trigger();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The program started again in the same folders, as a new run: fresh shared state, wiring
  // and main window. Returns whether start-up went through.
  bool StartAgain() {
    programState() = ProgramState{};
    windowRegistry().clear();
    ClearHookTables();
    MakeMainWindow();
    WireProgram();
    return StartProgram();
  }

  bool ExitAndStartAgain() {
    Exit();
    return StartAgain();
  }

  // The cheapest of two starts, each after an exit and `prepare`: milliseconds of this
  // process's processor time from the start to its first sky on the screen, which other work
  // on a busy machine does not stretch as it does the time on the clock.
  qint64 CheapestStart(const std::function<void()>& prepare) {
    qint64 cheapest = 0;
    for (int run = 0; run < 2; ++run) {
      Exit();
      prepare();
      const double before = CpuSeconds();
      EXPECT_TRUE(StartAgain());
      QApplication::processEvents();
      const auto took = static_cast<qint64>((CpuSeconds() - before) * 1000);
      EXPECT_EQ(window->statusBarNumber(2)->panelText(6),
                "time: " + QString::fromStdString(programState().instant.displayedTime))
          << "the first sky is drawn";
      cheapest = run == 0 ? took : std::min(cheapest, took);
    }
    return cheapest;
  }

  // Copies the program folder's shipped files (place list, constellation files) into the
  // temporary program folder, as an installed program has them.
  void InstallShippedFiles() {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(BQ_TEST_DATA_DIR) / "program";
    for (const fs::directory_entry& file : fs::directory_iterator(shipped))
      fs::copy_file(file.path(), programFolder.path() / file.path().filename());
  }

  // The installed program started with the splash closed and the main window on the screen,
  // no message counted yet: where a test begins as a user who has just started it.
  void StartShippedProgramPastTheSplash() {
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    messages->texts.clear();
    if (SplashWindow* splash = CurrentSplash()) splash->close();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Opens a tool window by a main-window menu item and returns it: a window of its own, since
  // the windows closed before are released first.
  template <class Window>
  Window* OpenFromMenu(const char* item, const char* windowName) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->menuItem(item)->trigger();
    return qobject_cast<Window*>(FindLoadedWindow(windowName));
  }

  // Lets the window settle after a start or a resize: the settling delay, then (on a slow
  // machine, up to 5 s) until the panes are laid out for the sky canvas's size.
  void WaitUntilLaidOut() {
    QTest::qWait(250);
    EXPECT_TRUE(QTest::qWaitFor([this] {
      const SkyPaneGeometry& g = programState().panes;
      const QWidget* canvas = window->skyCanvas();
      return g.paneRight == canvas->width() * 15 && g.pane1Bottom == canvas->height() * 15;
    }, 5000)) << "the panes were not laid out for the sky canvas's size";
  }

  // A mouse event on the sky canvas at (x, y) pixels with the left button held from a press.
  void Mouse(QEvent::Type type, int x, int y) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window->skyCanvas()->mapToGlobal(at), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(window->skyCanvas(), &event);
  }
};

}  // namespace bq::test
