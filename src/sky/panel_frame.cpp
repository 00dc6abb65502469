/*
 * Builds one place's pane frame from the shared pane geometry and view, and maps azimuths and
 * altitudes to canvas twips. BuildPanelFrame divides both spans into grid intervals with
 * DivideSpan; X, XWrapped and Y then scale a degree offset by width or height over count times
 * spacing, so they need a drawable frame.
 */
#include "sky/panel_frame.h"

#include <cmath>
#include <cstdlib>

#include "common/angles.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

// Degrees per twip times twips per solar semidiameter: the sun's semidiameter in degrees.
constexpr double kSemidiameterDeg = 0.2665638888888889;

}  // namespace

GridDivision DivideSpan(double spanDeg) {
  // The negated test rejects NaN as well as zero and negative spans.
  if (!(spanDeg > 0)) throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  // Span 95: 9.5 rounds to 10, which is even, so the result is 9 intervals of 10.56. Span 60: 6 is
  // below 9, so the result is 9 intervals of 6.67.
  GridDivision d{ToInt32(spanDeg / 10), 10};
  if (d.count < 9) {
    d.spacing = spanDeg / 9;
    d.count = ToInt32(spanDeg / d.spacing);
  } else if (d.count % 2 == 0) {
    d.count -= 1;
    d.spacing = spanDeg / d.count;
  }
  return d;
}

double HorizonDip(double heightMetres) {
  // A height of 100 m gives -0.353 degrees.
  return heightMetres > 0 ? -0.0353 * std::sqrt(heightMetres) : 0;
}

int PanelFrame::X(double azimuth) const {
  // Whole turns only, none for an azimuth within half a turn of the centre, so that such an
  // azimuth maps exactly as it stands.
  const double fromCentre = azimuth - centreAzimuth;
  // Centre 350, azimuth 5: fromCentre is -345; when Wrap180 brings it to 15, turns is 360 and the
  // azimuth maps as 365, right of the centre.
  const double turns = Wrap180(fromCentre) - fromCentre;
  return ToInt32(left + (azimuth - leftAzimuth + turns) * width() /
                            (columnCount * columnSpacing));
}

int PanelFrame::XWrapped(double azimuth) const {
  double fromLeft = azimuth - leftAzimuth;
  // leftAzimuth 300 with azimuth 10 gives -290, brought to 70.
  Normalize360Var(fromLeft);
  return ToInt32(left + width() * fromLeft / (columnCount * columnSpacing));
}

int PanelFrame::Y(double altitude) const {
  // A higher altitude gives a smaller y, since canvas y grows downwards.
  return ToInt32(bottom - (altitude - bottomAltitude) * height() / (rowCount * rowSpacing));
}

PanelFrame BuildPanelFrame(int place, double centreAzimuth, double centreAltitude) {
  const ProgramState& m = programState();
  const SkyPaneGeometry& g = m.panes;
  PanelFrame f;
  f.left = g.paneLeft + 10;
  f.right = g.paneRight - 10;
  // Tested before DivideSpan, so a zero span returns an undrawable frame instead of raising.
  if (!(f.width() > 0 && g.horizontalSpan > 0)) return f;  // no room: no columns
  const GridDivision columns = DivideSpan(g.horizontalSpan);
  f.columnCount = columns.count;
  f.columnSpacing = columns.spacing;
  f.columnWidth = ToInt32(double(f.width()) / f.columnCount);
  f.centreAzimuth = centreAzimuth;
  f.leftAzimuth = centreAzimuth - g.horizontalSpan / 2;

  double verticalSpan;
  if (place == 1) {
    f.bottom = g.pane1Bottom - 10;
    if (m.menuChecks.splitScreen) {
      f.top = g.pane1Top + 10;
      verticalSpan = g.pane1VerticalSpan;
    } else {  // one pane over the whole canvas height
      f.top = g.pane2Top + 10;
      // The whole-canvas span is scaled from its twips height by the sun's degrees-per-radius
      // ratio.
      verticalSpan = (g.pane1Bottom - g.pane2Top) * kSemidiameterDeg / g.sunRadiusTwips;
    }
  } else {
    f.bottom = g.pane2Bottom - 10;
    f.top = g.pane2Top + 10;
    verticalSpan = g.pane2VerticalSpan;
  }
  if (!(f.height() > 0 && verticalSpan > 0)) {
    // The columns set above are cleared so that drawable() is false.
    f.columnCount = 0;  // no room: no grid at all
    return f;
  }
  const GridDivision rows = DivideSpan(verticalSpan);
  f.rowCount = rows.count;
  f.rowSpacing = rows.spacing;
  f.rowHeight = ToInt32(std::abs(f.top - f.bottom) / double(f.rowCount));

  const PlaceView& view = m.views[place == 1 ? 0 : 1];
  f.horizonDip = HorizonDip(place == 1 ? m.place1.height : m.place2.height);
  const bool centred = view.followsBody || view.fixedOnMoon || view.fixedOnSun;
  // In centred modes the centre altitude lies in the pane's middle.
  f.bottomAltitude = centred ? centreAltitude - verticalSpan / 2 : view.viewAltitude;
  f.horizonRow = f.bottom;
  return f;
}

}  // namespace bq
