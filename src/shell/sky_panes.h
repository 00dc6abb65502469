#pragma once
// The geometry of the sky canvas, in twips with the origin at its top left corner
// and y downwards: the panes of the two places and the degrees of sky they span at the zoom,
// and where the strip between the panes, the HUDs, the place names and the comment lists sit.
// Plain arithmetic, so that the main window and its tests share it.
#include <optional>
#include <string>

#include "common/program_state.h"

namespace bq {

// The solar semidiameter the drawn sun's radius stands for, in degrees.
inline constexpr double kSolarSemidiameter = 0.5 * 0.5331277777777778;
// The zooms the program accepts, both included.
inline constexpr float kSmallestZoom = 0.01f;
inline constexpr float kLargestZoom = 5.0f;

// The zoom of a zoom box text: the number before its first "%" (blanks trimmed), or of the
// whole text when it has none, read as its longest leading number (0 when there is none),
// times 0.01 in single precision. " 40%" gives 0.4; a number beyond the double range gives
// infinity, as one beyond single precision does.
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
  double canvasLeft = 0, canvasWidth = 0, canvasHeight = 0;
  double stripTop = 0, stripHeight = 0;  // the strip between the panes
};
// The pane edges (rounded half to even) and spans for `surface` (RefreshScales). The first
// place's pane is the lower one: below the strip in split screen, the whole height otherwise;
// outside split screen the second pane's edges and span keep their values.
void RescalePanes(const SkySurface& surface, bool split, SkyPaneGeometry& panes);

// The design sizes of the controls on the sky canvas, in twips.
inline constexpr double kHudWidth = 2000, kHudHeight = 980;
inline constexpr double kHudLefts[2] = {0, 2040};  // sun HUD, moon HUD
inline constexpr double kStripHeight = 735;
inline constexpr double kListTop = 200;

// What the layout reads. Tops are in the main window's client coordinates below the menu
// bar, where the toolbar starts at 0 and the sky canvas right under it.
struct LayoutInput {
  double toolbarHeight = 0;  // also the sky canvas's top
  double canvasLeft = 0, canvasWidth = 0, canvasHeight = 0;
  double firstMoonBarTop = 0;      // the first place's upper status bar
  double secondSunBarHeight = 0;   // the lower bar in the strip
  double commentListWidth = 0;
  double secondLabelWidth = 0, firstLabelHeight = 0;
  bool splitScreen = false;  // the preference, not the check mark
};

// Where RefreshLayout puts the controls on the sky canvas.
struct PaneLayout {
  double hud1Top = 0;  // the first place's HUDs, at the bottom of the lower pane
  double stripTop = 0, stripWidth = 0;  // the strip
  double hud2Top = 0;  // the second place's HUDs, just above the strip
  double listLeft = 0;  // both comment lists
  double firstListTop = 0;
  std::optional<double> secondListTop;  // set in split screen only
  double secondLabelTop = 0, secondLabelLeft = 0;  // the second place's name
  double firstLabelTop = 0, firstLabelLeft = 0;  // the first place's name
};
PaneLayout LayOutPanes(const LayoutInput& in);

}  // namespace bq
