/*
 * Does the arithmetic of view turning on PlaceView and MouseDragState, with no widgets involved.
 * The button steps add to the azimuth or altitude directly. DragView turns twip moves into
 * degrees, using the pane's span over its size, and rounds each result through WholeDegrees. The
 * rounding remainder is kept in the drag's per-place carry, which skyMousePressed zeroes before
 * the first move.
 */
#include "shell/view_navigation.h"

#include <cmath>

namespace bq {
namespace {

// All four bounds are inclusive.
bool InPane(const SkyPaneGeometry& p, int top, int bottom, int x, int y) {
  return x >= p.paneLeft && x <= p.paneRight && y >= top && y <= bottom;
}

// `value` moved by `change` to whole degrees, with the fraction left over kept in `carry`.
double WholeDegrees(double value, double change, double& carry) {
  // Example: value 100, carry 0.3, change -0.6 gives exact 99.7. That rounds to 100, and carry
  // becomes -0.3 for the next move.
  const double exact = value + carry + change;
  const double whole = std::nearbyint(exact);
  carry = exact - whole;
  return whole;
}

}  // namespace

void TurnView(PlaceView& view, int degrees) {
  double azimuth = view.viewAzimuth + degrees;
  // Only one correction is made in each direction, which is enough because the button steps of 5
  // start from an azimuth within 0 .. 360.
  if (azimuth < 0) azimuth += 360;
  if (azimuth > 360) azimuth -= 360;
  view.viewAzimuth = azimuth;
}

bool TiltView(PlaceView& view, int degrees) {
  const double altitude = view.viewAltitude + degrees;
  if (altitude > 90 || altitude < -90) {
    view.viewAltitude = altitude > 90 ? 90 : -90;
    return true;
  }
  view.viewAltitude = altitude;
  return false;
}

int PaneToDrag(const SkyPaneGeometry& p, bool split, const std::array<PlaceView, 2>& views,
               int x, int y) {
  // The second pane is tested only in split screen; in single screen only pane 1's rectangle is
  // consulted.
  if (split && InPane(p, p.pane2Top, p.pane2Bottom, x, y) && views[1].dragAllowed) return 1;
  if (InPane(p, p.pane1Top, p.pane1Bottom, x, y) && views[0].dragAllowed) return 0;
  return -1;
}

int DragView(int place, const SkyPaneGeometry& p, PlaceView& view, MouseDragState& drag,
             int dx, int dy) {
  int beeps = 0;
  const double width = p.paneRight - p.paneLeft;
  if (width != 0 && dx != 0) {
    // Example: a span of 90 degrees over 9000 twips is 0.01 degree per twip, so a 150-twip move to
    // the right changes the azimuth by -1.5.
    const double perTwip = p.horizontalSpan / width;
    double azimuth = WholeDegrees(view.viewAzimuth, -perTwip * dx, drag.azimuthCarry[place]);
    // A fast drag at a wide span can pass more than one whole turn.
    while (azimuth < 0) {
      azimuth += 360;
      ++beeps;
    }
    while (azimuth > 360) {
      azimuth -= 360;
      ++beeps;
    }
    view.viewAzimuth = azimuth;
  }
  // Each place uses its own pane's height and vertical span. The horizontal extent is the same for
  // both places.
  const double height = place == 0 ? p.pane1Bottom - p.pane1Top : p.pane2Bottom - p.pane2Top;
  if (height != 0 && dy != 0) {
    const double span = place == 0 ? p.pane1VerticalSpan : p.pane2VerticalSpan;
    double& carry = drag.altitudeCarry[place];
    double altitude = WholeDegrees(view.viewAltitude, span / height * dy, carry);
    if (altitude > 90 || altitude < -90) {
      altitude = altitude > 90 ? 90 : -90;
      carry = 0;  // nothing is kept beyond the limit
      if (place == 1) ++beeps;
    }
    view.viewAltitude = altitude;
  }
  return beeps;
}

}  // namespace bq
