// Start-up of the main window, in the program's fixed order, and the first display.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <cmath>

#include "common/file_replacement.h"
#include "common/place_list_damage.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "engine/constants.h"
#include "platform/file_size_limit.h"
#include "platform/guarded.h"
#include "platform/preferences_store.h"
#include "platform/settings_store.h"
#include "platform/termination_signal.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/sky_panes.h"
#include "shell/splash_window.h"
#include "shell/window_placement.h"

namespace bq {

namespace {

// An unexpected failure of a start-up step is reported once and start-up goes on.
void Step(const std::function<void()>& step) { RunGuarded("MDIForm_Load", step); }

const char* const kZoomList[] = {"   4%", "   6%", "   8%", "  10%", "  20%", "  30%",
                                 "  40%", "  50%", "  60%", "  70%", "  80%", "  90%",
                                 " 100%", " 110%", " 120%", " 130%", " 140%", " 150%",
                                 " 160%", " 170%", " 180%", " 190%", " 200%"};

}  // namespace

bool MainWindow::load() {
  // First, before the lock file or anything else is written.
  IgnoreFileSizeLimitSignal();
  WindowFlags& windows = programState().windows;
  // A refused second copy ends before it has touched anything, the stored placement included.
  if (!instanceLock_.acquire(runtimeFolder_)) {
    messageBoxes().inform("Brell Quarnet is already running!", kProgramName,
                          MessageBoxes::Icon::Exclamation);
    return false;
  }
  windows.startingUp = -1;
  // Only now, with the lock held, can no other copy be halfway through saving a file.
  Step([] { RemoveReplacementLeftovers(ProgramFolder()); });
  Step([] { RemoveSettingsLeftovers(); });
  // A logout's request to end closes the program as the user would, placement kept.
  CloseOnTermination(this, [this] { close(); });
  bool goOn = true;
  Step([&] { goOn = CheckScreenResolution(); });
  if (!goOn) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  waitCursor_ = true;
  Step([this] { placeMainWindow(); });
  if (!isVisible()) show();  // whatever the placement did, the program has a window
  Step([] { CallHook(shellHooks().openConstData); });
  Step([this] { windowRegistry().build("MakeDemoMenu", *menu("mnuGemoraDemos")); });
  Step([this] { InitializeProg(); });
  Step([] { ShowSplash(); });
  // The splash stays a moment on its own before start-up goes on beside it.
  if (splashWaitMs_ > 0)
    QTimer::singleShot(splashWaitMs_, this, [this] { finishStartup(); });
  else
    finishStartup();
  return true;
}

void MainWindow::finishStartup() {
  if (programState().windows.appClosing) return;
  Step([this] { readTimeZone(); });
  const bool splashUp = CurrentSplash() != nullptr;
  Step([] { CallHook(shellHooks().readSavedPreferences, std::int16_t(0)); });
  // A splash closed during its wait came back as a fresh one, which waits its moment again.
  if (!splashUp && CurrentSplash() && splashWaitMs_ > 0)
    QTimer::singleShot(splashWaitMs_, this, [this] { completeStartup(); });
  else
    completeStartup();
}

void MainWindow::completeStartup() {
  if (programState().windows.appClosing) return;
  Step([this] {
    if (isItemChecked("mnuUpdatesCheck")) CallHook(shellHooks().runUpdateCheck);
  });
  // Installing a downloaded update closes the main window: the program is ending.
  if (!programState().windows.appClosing) {
    Step([] { InitializeConstants(); });
    Step([] { InitializeWeatherRegions(); });
    Step([this] { ProgramDisplay(); });
  }
  if (waitCursor_) {
    QApplication::restoreOverrideCursor();
    waitCursor_ = false;
  }
  Step([] { TellPlaceListDamage(); });
  emit startupFinished();
}

void MainWindow::placeMainWindow() {
  const double screenWidth = PixelsToTwips(GetScreenSize(0));
  const double screenHeight = PixelsToTwips(GetScreenSize(1));
  const TwipsPlacement place =
      PlaceMainWindow(ReadMainPlacement(screenWidth, screenHeight), screenWidth, screenHeight);
  if (place.maximized) {
    showMaximized();
  } else {
    setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                TwipsToPixels(place.width), TwipsToPixels(place.height));
    show();
  }
  // Laid out at once, so that split screen and the first display find the strip in place;
  // the resize that follows once the window has settled lays it out again.
  RefreshLayout();
}

// The computer's standard-time zone and daylight state; an unreadable zone leaves
// pcTimeZone and pcDaylightShift as they were and both daylight flags clear. The zone and
// its daylight shift keep their fractions, so that the computer's clock converts exactly in
// half- and quarter-hour zones and where daylight time is half an hour ahead.
void MainWindow::readTimeZone() {
  std::int16_t daylight = 0;
  std::int32_t biasMinutes = 0;
  std::int32_t daylightMinutes = 0;
  const std::int16_t read =
      shellHooks().readSystemTimeZone
          ? shellHooks().readSystemTimeZone(daylight, biasMinutes, daylightMinutes)
          : 0;
  if (read == -1) {
    programState().pcTimeZone = float(-biasMinutes / 60.0);
    programState().pcDaylightShift = float(daylightMinutes / 60.0);
  }
  const bool inEffect = read == -1 && daylight == -1;
  programState().daylightSaving = inEffect ? -1 : 0;
  programState().prefs.dstFlag = inEffect;
}

std::int16_t MainWindow::GetScreenSize(std::int16_t which) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const QRect desktop = screen->geometry();
  if (which == 0) return std::int16_t(desktop.width());
  if (which == 1) return std::int16_t(desktop.height());
  return 0;
}

bool MainWindow::CheckScreenResolution() {
  ShellState& shell = programState().shell;
  shell.screenWidth = GetScreenSize(0);
  shell.screenHeight = GetScreenSize(1);
  if (shell.screenWidth < 960 || shell.screenHeight < 600) {
    const auto answer = messageBoxes().ask(
        "Warning, The BrellQuarnet program was designed for a minimum\n"
        "screen resolution of 960 horizontally, and 600 verticaly.\n"
        "Your horizontal or vertaical resolution is below this minimum!\n\n"
        "You should change the screen resolution.  Otherwise some portions\n"
        "of this program may not be displayed properly.\n\n"
        "Do you want to exit now and change the resolution?",
        kProgramName, MessageBoxes::Buttons::YesNo);
    if (answer == MessageBoxes::Answer::Yes) {
      endProgram_();
      return false;
    }
  }
  RecordScriptLines({"[Screen Resolution]", " " + std::to_string(shell.screenWidth),
                     " " + std::to_string(shell.screenHeight)});
  return true;
}

void MainWindow::InitializeProg() {
  // A first start stores the preferences window's own first-run values (zoom "  20%") before
  // they are read, the update check as its menu item stands: not yet ticked.
  SaveFirstRunSettingsIfNew(isItemChecked("mnuUpdatesCheck") ? 1 : 0);
  windowRegistry().build("LoadRecentFiles", *menu("mnuFile"));
  for (int i = 1; i <= 11; ++i) setToolbarButtonEnabled(i, true);
  for (int i = 26; i <= 29; ++i) setToolbarButtonEnabled(i, true);
  setToolbarButtonEnabled(39, true);
  for (const char* name : {"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch",
                           "mnuAddDemo", "mnuRecordScript"})
    setMenuItemEnabled(name, true);
}

void MainWindow::ProgramDisplay() {
  if (cmbZoom_->count() == 0) {
    for (const char* entry : kZoomList) cmbZoom_->addItem(entry);
    cmbZoom_->setCurrentIndex(-1);  // no zoom shown until the preferences choose one
  }
  // The first display must come whatever the steps before it do: a failure is reported and
  // the next step runs, so the program never stays in its starting-up state.
  RunGuarded("ProgramDisplay", [] { CallHook(shellHooks().renewDisplay); });
  SkyPaneGeometry& panes = programState().panes;
  panes.sunRadiusTwips = SunRadiusTwips(panes.zoomFactor);
  RunGuarded("ProgramDisplay", [this] { RefreshScales(); });
  programState().windows.startingUp = 0;
  CallHook(shellHooks().ephemerals);
}

}  // namespace bq
