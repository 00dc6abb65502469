#pragma once
// The program's windows kept on top and the windows the user brings forward over them.
//
// A window is kept on top by itself when the program puts it there (the splash, the time and
// date window, the world map, a window opened from the toolbar, ...). While one is shown, every
// other window of the program that is shown or brought forward (a click on it, its menu item,
// its toolbar button, the keyboard) stands above it and has the keyboard: it is kept on top
// too, for that reason only. Once no window is kept on top by itself, those windows leave the
// topmost band again, so that they no longer cover other programs' windows. The main window
// stays under them all: they are kept on top to be seen over it.
class QWidget;

namespace bq {

// Puts `window` into the topmost band by itself (or takes it out) without moving, resizing,
// showing or hiding it.
void KeepOnTop(QWidget& window, bool onTop);
// While a shown window other than `window` is kept on top by itself, keeps `window` on top
// as well, until no window is kept on top by itself any more.
void LiftAboveKeptOnTop(QWidget& window);
// Shows `window`, or brings it forward when shown, raised and active, above the windows kept
// on top (LiftAboveKeptOnTop).
void ShowAboveKeptOnTop(QWidget& window);
// From now on every window of the program that becomes active is lifted above the windows
// kept on top, and the lifted ones leave the topmost band with the last of those. Once per
// application; later calls do nothing.
void WatchWindowsBroughtForward();

}  // namespace bq
