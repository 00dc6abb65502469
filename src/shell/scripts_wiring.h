#pragma once
// The scripts in the program: the script commands of the File and Scripts menus and of the
// toolbar, the recent-files builder, the "[Display]" recorder, and the player as the clock's
// script link.
namespace bq {

// Installs the main window as the scripts' host; registers the script commands, the comment
// and script editor window, "LoadRecentFiles" and "MakeDemoMenu"; installs the "[Display]"
// recorder; and forgets any playback, recent-file and demonstration items of an earlier main
// window. The player becomes the clock's script link, and the comment lists answer
// double-clicks, as soon as a script
// command or the builder runs with a main window.
void WireScripts();

}  // namespace bq
