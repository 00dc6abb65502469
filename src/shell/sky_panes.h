#pragma once
// The geometry of the sky surface Picture1, in twips with the origin at its top left corner
// and y downwards: the panes of the two places and the degrees of sky they span at the zoom,
// and where the strip between the panes, the HUDs, the place names and the comment lists sit.
// Plain arithmetic, so that the main window and its tests share it.
#include <optional>
#include <string>

#include "common/module1.h"

namespace bq {

// The solar semidiameter the drawn sun's radius stands for, in degrees.
inline constexpr double kSolarSemidiameter = 0.5 * 0.5331277777777778;
// The zooms the program accepts, both included.
inline constexpr float kSmallestZoom = 0.01f;
inline constexpr float kLargestZoom = 5.0f;

// The zoom of a zoom box text: the number before its first "%" (blanks trimmed), or of the
// whole text when it has none, read as its longest leading number (0 when there is none),
// times 0.01 in single precision. " 40%" gives 0.4.
float ZoomOfText(const std::string& text);
// Whether `zoom` lies in 1 % .. 500 %, compared in single precision.
bool ZoomAllowed(float zoom);
// The drawn sun's radius in twips: zoom x 300, formed in single precision (40 % gives 120).
double SunRadiusTwips(float zoom);

// The spans in degrees of both panes' heights and of their common width, from the edges as
// they stand and sunRadiusTwips: twips x S / sunRadiusTwips.
void RespanPanes(SkyPaneGeometry& panes);

// The sizes the pane edges follow, in twips.
struct SkySurface {
  double picture1Left = 0, picture1Width = 0, picture1Height = 0;
  double stripTop = 0, stripHeight = 0;  // Picture4, the strip between the panes
};
// The pane edges (rounded half to even) and spans for `surface` (RefreshScales). The first
// place's pane is the lower one: below the strip in split screen, the whole height otherwise;
// outside split screen the second pane's edges and span keep their values.
void RescalePanes(const SkySurface& surface, bool split, SkyPaneGeometry& panes);

// The design sizes of the controls on Picture1, in twips.
inline constexpr double kHudWidth = 2000, kHudHeight = 980;
inline constexpr double kHudLefts[2] = {0, 2040};  // sun HUD, moon HUD
inline constexpr double kStripHeight = 735;
inline constexpr double kListTop = 200;

// What the layout reads. Tops are in the main window's client coordinates below the menu
// bar, where the toolbar starts at 0 and Picture1 right under it.
struct LayoutInput {
  double toolbarHeight = 0;  // also Picture1's top
  double picture1Left = 0, picture1Width = 0, picture1Height = 0;
  double statusBar2Top = 0;      // the first place's upper status bar
  double statusBar4Height = 0;   // the lower bar in the strip
  double list1Width = 0;
  double label5Width = 0, label6Height = 0;
  bool splitScreen = false;  // the preference, not the check mark
};

// Where RefreshLayout puts the controls on Picture1.
struct PaneLayout {
  double hud1Top = 0;  // Picture2 and Picture3, at the bottom of the lower pane
  double stripTop = 0, stripWidth = 0;  // Picture4
  double hud2Top = 0;  // Picture5 and Picture6, just above the strip
  double listLeft = 0;  // List1 and List2
  double list1Top = 0;
  std::optional<double> list2Top;  // set in split screen only
  double label5Top = 0, label5Left = 0;  // the second place's name
  double label6Top = 0, label6Left = 0;  // the first place's name
};
PaneLayout LayOutPanes(const LayoutInput& in);

}  // namespace bq
