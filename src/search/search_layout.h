#pragma once
// Where the search window's resizable controls go for a window size, in twips. The width and
// height are the window's outer size (caption and borders included); the tops of the tab
// control, the progress frame, the buttons and the status bar are from the top of the client
// area, those of the search tab's list frame and step-2 row from the top of the tab control,
// its tab bar included.
#include <optional>

namespace bq {

struct SearchLayout {
  int tabTop = 0, tabWidth = 0, tabHeight = 0;
  int progressFrameTop = 0;
  int buttonRowTop = 0;  // Accept, Accept & Record, Print, Printer setup, Report
  int statusBarTop = 0;
  int listFrameTop = 2520, listFrameWidth = 0, listFrameHeight = 0;
  int listWidth = 0, listHeight = 0;  // both result lists
  int moonsButtonTop = 0;             // the step-2 button, T
  int moonLabelsTop = 0, moonTextsTop = 0, moonArrowsTop = 0;  // T - 90, T - 20, T - 15
  int moonFilesTop = 0;               // open and save buttons of the moons, T - 40
};

inline constexpr int kSearchButtonHeight = 300;
inline constexpr int kSearchProgressFrameHeight = 495;
inline constexpr int kSearchSnapHeight = 5715;  // where a window too low snaps back to
inline constexpr int kSearchLeastHeight = 4515;

// The layout for a window `width` × `height` twips; nothing when `height` is below 4515
// twips: the window then beeps and snaps back to 5715 twips, whose resize lays it out.
std::optional<SearchLayout> LayOutSearchWindow(int width, int height);

}  // namespace bq
