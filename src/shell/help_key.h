#pragma once
// F1 belongs to the window that has the keyboard: the main window's F1 (Help Topics) acts in
// the main window only, and in a tool window the key reaches that window, which opens its own
// help page. (Left alone, the main window's shortcut would also answer in its tool windows.)
class QWidget;

namespace bq {

// Keeps F1 for the window it is pressed in, for as long as `main` lives.
void KeepHelpKeyInItsWindow(QWidget& main);

}  // namespace bq
