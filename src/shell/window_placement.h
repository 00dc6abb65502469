#pragma once
// Where the main window opens: the rectangle kept in the settings store (application
// "BrellQuarnet", section "Settings", values "MainLeft", "MainTop", "MainWidth",
// "MainHeight", twips as text) and the rule that turns it into a placement on the screen.
class QWidget;

namespace bq {

struct TwipsPlacement {
  bool maximized = false;
  double left = 0, top = 0, width = 0, height = 0;  // twips
};

// The stored rectangle; a missing value takes its first-start default (-60, -60, screen
// width + 120, screen height - 350), which covers the whole screen. A stored text that is not
// a number, or is beyond the double range, gives the whole first-start rectangle.
TwipsPlacement ReadMainPlacement(double screenWidth, double screenHeight);

// A size that is not positive or is larger than the screen (by more than 240 twips) gives the
// first-start rectangle, and so does a window of which less than 1500 twips (100 pixels, or
// all of it when narrower) across would be on the screen. A top above the screen moves down
// to 0; a window reaching below the screen moves up until its bottom meets the screen's edge.
// A rectangle from the top-left corner covering the width and all but 450 twips of the height
// opens maximised.
TwipsPlacement PlaceMainWindow(TwipsPlacement stored, double screenWidth, double screenHeight);

// Keeps the main window's rectangle in the store, unless it is minimised. A normal window
// keeps its client area, which setGeometry restores exactly; a maximised one the rectangle
// it covers, which opens maximised again.
void SaveMainPlacement(const QWidget& main);

}  // namespace bq
