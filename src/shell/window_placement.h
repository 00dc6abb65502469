#pragma once
// The main window's placement between runs: "MainLeft", "MainTop", "MainWidth" and
// "MainHeight" (twips, as text) in section "Settings" under the program title.

namespace bq {

struct WindowPlacement {
  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool maximised = false;
};

// The stored placement fitted to a screen of the given size in twips: a missing or unreadable
// value takes its default (-60, -60, screen width + 120, screen height - 350); the top is kept
// on the screen and the bottom moved up to the screen's bottom edge; a rectangle that covers
// the screen (left and top <= 0, width >= the screen's, height >= the screen's - 450) is
// maximised.
WindowPlacement RestoredWindowPlacement(int screenWidth, int screenHeight);

// Stores the window's rectangle in twips; false when the store cannot be written.
bool SaveWindowPlacement(int left, int top, int width, int height);

}  // namespace bq
