#pragma once
// Small procedures the windows share: the toolbar's pressed states, centring a window on the
// main window, showing the place names and restoring the main window after a script. Window
// rectangles are kept in twips, 15 to a pixel, as the client area (QWidget::geometry) of the
// window.
#include <QString>

class QWidget;

namespace bq {

// Shows every toolbar button i (1 to 39) pressed exactly when toolbarStates[i] is 1.
void ApplyToolbarStates();

// Moves `frm`, at the size its layout gives it, to the centre of the main window, kept wholly
// on the main window's screen (a window larger than the screen at its top left); leaves it
// where it is when there is no main window or the position cannot be formed.
void centreOnMainWindow(QWidget& frm);

// Shows the name of place 0 (first) or 1 (second) on the main window: its name label,
// sized to the name, and panel 8 of its moon status bar.
void ShowPlaceName(int place, const QString& name);

// Shows both places' names wherever the program shows them: the main window's labels and
// status bars, and the viewing-orientation window's labels when it is open. Every path that
// stores or restores the places ends here, so that no open window keeps an old name.
void ShowPlaceNames();

// The places are new: renews both places' season days, shows both place names
// (ShowPlaceNames), recomputes both places' daily paths and redraws.
void RenewPlaces();

// The main window's state for the scripts: while recording, appends "[Window State]" and
// "Minimized", "Maximized", or "Normal" followed by the width, height, top and left in twips;
// while neither recording nor playing, keeps the same in savedWindowState instead.
void RecordWindowState();
// Puts the main window back into the state kept before a script played, then refreshes it.
void RestoreWindowState();

}  // namespace bq
