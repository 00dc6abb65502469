#pragma once
// Small procedures the windows share: the toolbar's pressed states, centring a window on the
// main window, showing the place names, restoring the main window after a script, and
// showing registered tool windows. Window rectangles are kept in twips, 15 to a pixel, as the
// client area (QWidget::geometry) of the window.
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace bq {

double PixelsToTwips(int pixels);
// Rounded half to even; ProgramError 6 (overflow) outside the 32-bit range.
int TwipsToPixels(double twips);

// Shows every toolbar button i (1 to 39) pressed exactly when toolbarStates[i] is 1.
void ApplyToolbarStates();

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};
// The top-left corner, in twips, that centres a window of `width` by `height` twips on
// `main`: main width / 2 + main left - width / 2, likewise for the top, each rounded half to
// even into 32 bits; nothing when either falls outside the 32-bit range.
std::optional<QPoint> CenteredPosition(const TwipsRect& main, double width, double height);
// Moves `frm` to the centre of the main window; leaves it where it is when there is no main
// window or the position cannot be formed.
void centreOnMainWindow(QWidget& frm);

// Shows the name of place 0 (first) or 1 (second) on the main window: its name label,
// sized to the name, and panel 8 of its moon status bar.
void ShowPlaceName(int place, const QString& name);

// Shows both place names on the main window (labels and status bars) and on the
// viewing-orientation window when it is open, recomputes both places' daily paths and redraws.
void RenewPlaces();

// The main window's state for the scripts: while recording, appends "[Window State]" and
// "Minimized", "Maximized", or "Normal" followed by the width, height, top and left in twips;
// while neither recording nor playing, keeps the same in savedWindowState instead.
void RecordWindowState();
// Puts the main window back into the state kept before a script played, then refreshes it.
void RestoreWindowState();

// Loads the registered window `name` and shows it; nullptr when it is not registered.
QWidget* ShowWindow(const std::string& name);
// The same, and keeps it above the other windows without moving or resizing it.
QWidget* ShowWindowOnTop(const std::string& name);
// Puts `window` into the topmost band (or takes it out) without moving, resizing, showing
// or hiding it.
void KeepOnTop(QWidget& window, bool onTop);
// The loaded top-level window with that object name, nullptr when none.
QWidget* FindLoadedWindow(const QString& objectName);

}  // namespace bq
