/*
 * Shared procedures that act on the main window found through mainWindow(); each one returns
 * without acting when there is none. They convert between Qt pixels and the twips that the program
 * state keeps. RecordWindowState and RestoreWindowState are linked through savedWindowState: the
 * state is kept while no script is running and put back afterwards. RenewPlaces chains the
 * place-name display with the shell hooks that recompute the places.
 */
#include "shell/window_helpers.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"
#include "dialogs/view_orientation_window.h"
#include "engine/constants.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/toolbar_buttons.h"

namespace bq {

void ApplyToolbarStates() {
  MainWindow* main = mainWindow();
  if (!main) return;
  const auto& states = programState().toolbarStates;
  // i indexes states directly from 1 to 39, so states needs at least 40 elements, and element 0 is
  // not read here. Buttons that are not checkable are skipped.
  for (int i = 1; i <= kToolbarButtonCount; ++i) {
    QAction* button = main->toolbarButton(i);
    if (button && button->isCheckable()) button->setChecked(states[std::size_t(i)] == 1);
  }
  main->toolbar()->update();
}

void centreOnMainWindow(QWidget& frm) {
  const MainWindow* main = mainWindow();
  // Centring the main window on itself is skipped.
  if (!main || &frm == main) return;
  // The window's own size, as its layout makes it, not the size it had before.
  if (QLayout* layout = frm.layout()) layout->activate();
  // adjustSize runs only when no size was set explicitly, so a size set by code is kept.
  if (!frm.testAttribute(Qt::WA_Resized)) frm.adjustSize();
  const QRect outer = main->frameGeometry();
  const TwipsRect mainTwips{PixelsToTwips(outer.left()), PixelsToTwips(outer.top()),
                            PixelsToTwips(outer.width()), PixelsToTwips(outer.height())};
  const QSize size = frm.frameGeometry().size();
  const auto corner =
      CenteredPosition(mainTwips, PixelsToTwips(size.width()), PixelsToTwips(size.height()));
  // Without a position the window stays where it is.
  if (!corner) return;
  QPoint at(TwipsToPixels(corner->x()), TwipsToPixels(corner->y()));
  // Wholly on the main window's screen; a window not shown yet has no frame of its own yet,
  // so it is reckoned with the main window's.
  const QSize frame = frm.isVisible() ? size : size + (outer.size() - main->geometry().size());
  const QRect screen = main->screen()->availableGeometry();
  // min keeps the far edge on screen, and max then keeps the near edge. Example: a screen from 0
  // to 1919 with a frame 800 wide and x = 1500 gives min(1500, 1120) = 1120.
  at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width())));
  at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height())));
  frm.move(at);
}

void ShowPlaceName(int place, const QString& name) {
  MainWindow* main = mainWindow();
  if (!main) return;
  // The label is as wide as the name in the sky's font times 2.2, plus 20 twips.
  QLabel& label = place == 0 ? *main->firstPlaceLabel() : *main->secondPlaceLabel();
  const double textTwips =
      PixelsToTwips(QFontMetrics(main->skyCanvas()->font()).horizontalAdvance(name));
  // Example: a name 1500 twips wide gives a label 1500 × 2.2 + 20 = 3320 twips wide; the label
  // keeps its height.
  label.resize(TwipsToPixels(textTwips * 2.2 + 20), label.height());
  label.setText(name);
  label.repaint();
  // Status bar 2 belongs to the first place and status bar 3 to the second.
  main->statusBarNumber(place == 0 ? 2 : 3)->setPanelText(8, name);
}

void ShowPlaceNames() {
  const ProgramState& m = programState();
  ShowPlaceName(0, QString::fromStdString(m.place1.name));
  ShowPlaceName(1, QString::fromStdString(m.place2.name));
  // Both the open flag and a loaded window of that class are needed.
  if (m.windows.orientationWindowOpen)
    if (auto* orient = qobject_cast<ViewOrientationWindow*>(FindLoadedWindow("BrellViewOrientfm")))
      orient->controller().showPlaceNames(m.place1.name, m.place2.name);
}

void RenewPlaces() {
  // Whoever stored the places (the places window, a file, a script), the horizon of sunrise
  // and sunset follows their latitudes before anything is computed for them.
  InitializeWeatherRegions();
  ShowPlaceNames();
  // The hooks number the places 1 and 2, unlike ShowPlaceName's 0 and 1.
  CallHook(shellHooks().orbitCoord, std::int16_t(1));
  CallHook(shellHooks().orbitCoord, std::int16_t(2));
  CallHook(shellHooks().ephemerals);
}

void RecordWindowState() {
  const MainWindow* main = mainWindow();
  const ScriptState& script = programState().script;
  // Returns while a script plays without recording, so the state kept before the script is not
  // overwritten by the playback.
  if (!main || (!script.recordingScript && script.playingScript)) return;
  WindowStateRecord state;
  // Kind 0 is minimised, 1 normal and 2 maximised. Only the normal kind fills in the rectangle.
  state.kind = main->isMinimized() ? 0 : main->isMaximized() ? 2 : 1;
  if (state.kind == 1) {
    const QRect client = main->geometry();
    state.width = PixelsToTwips(client.width());
    state.height = PixelsToTwips(client.height());
    state.top = PixelsToTwips(client.top());
    state.left = PixelsToTwips(client.left());
  }
  if (!script.recordingScript) {
    programState().shell.savedWindowState = state;
    return;
  }
  if (state.kind != 1) {
    RecordScriptLines({"[Window State]", state.kind == 0 ? "Minimized" : "Maximized"});
    return;
  }
  std::vector<std::string> lines{"[Window State]", "Normal"};
  // The order is width, height, top, left, each written in signed single-precision form.
  for (const double twips : {state.width, state.height, state.top, state.left})
    lines.push_back(SignColumnSingle(static_cast<float>(twips)));
  RecordScriptLines(std::move(lines));
}

void RestoreWindowState() {
  MainWindow* main = mainWindow();
  if (!main) return;
  const WindowStateRecord& kept = programState().shell.savedWindowState;
  switch (kept.kind) {
    case 0: main->showMinimized(); break;
    case 1:
      main->showNormal();
      main->setGeometry(TwipsToPixels(kept.left), TwipsToPixels(kept.top),
                        TwipsToPixels(kept.width), TwipsToPixels(kept.height));
      break;
    case 2: main->showMaximized(); break;
    // Any other kind only refreshes the display.
    default: break;
  }
  main->refreshDisplay();
}

}  // namespace bq
