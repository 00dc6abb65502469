/*
 * Draws each valid planet row as a white disc with a black rim and a red name, sized from its
 * apparent diameter and magnitude: PlanetSizeFactor feeds PlanetDiscRadius, and DrawPlanetMarkers
 * places each disc through the frame's azimuth and altitude mapping.
 */
#include "sky/planet_markers.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>

#include "common/program_state.h"
#include "platform/twips_canvas.h"
#include "sky/followed_body.h"

namespace bq {

double PlanetSizeFactor(double meanDiameterArcsec, double magnitude) {
  // Example: 40 arc seconds at magnitude -2 gives 0.1 x 0.02084 x 100, about 0.208, which is
  // inside the clamp.
  const double f = 0.1 * (meanDiameterArcsec / 1919.26) / std::pow(10.0, magnitude);
  return std::clamp(f, 0.1, 0.3);
}

double PlanetDiscRadius(double sizeFactor, double sunRadiusTwips, bool followed) {
  if (!followed) return static_cast<float>(sunRadiusTwips * sizeFactor);
  // Example: a sun radius of 200 twips and a factor of 0.2 give 200 for the followed planet,
  // capped at 150; an unfollowed planet gets 40.
  return std::min(std::nearbyint(5 * sunRadiusTwips * sizeFactor),
                  std::nearbyint(0.75 * sunRadiusTwips));
}

void DrawPlanetMarkers(TwipsCanvas& canvas, const PanelFrame& frame, const SkyPanelInputs& in) {
  const ProgramState& m = programState();
  const BodyTable& b = m.bodies;
  const bool visible = in.sunAltitude < -6 || m.prefs.showMazzolosInDay != 0;
  const int followed = FollowedBody(in.place);
  canvas.setFontItalic(true);
  for (int p = 0; p < kPlanetRows; ++p) {
    if (!b.planetRowValid[p]) continue;  // no values from the last computation
    const int x = frame.XWrapped(b.bodyAzimuths[p]), y = frame.Y(b.bodyAltitudes[p]);
    if (!visible || !(frame.top < y && y < frame.bottom)) continue;
    const bool isFollowed = followed == p;
    const double r = PlanetDiscRadius(
        PlanetSizeFactor(b.planetMeanDiameters[p], b.planetMagnitudes[p]),
        m.panes.sunRadiusTwips, isFollowed);
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColour(Qt::white);
    canvas.drawCircle(x, y, r, Qt::white);
    canvas.setFillStyle(FillStyle::Transparent);
    canvas.drawCircle(x, y, r, Qt::black);
    // Only the followed planet's label changes the font size, and the saved size is restored after
    // its name so that the other labels keep the caller's size.
    const double savedSize = canvas.fontSize();
    if (isFollowed) canvas.setFontSize(10);
    canvas.setTextColour(QColor(255, 0, 0));
    canvas.drawText(x + 100, y - 300, QString::fromStdString(b.bodyNames[p]));
    if (isFollowed) canvas.setFontSize(savedSize);
  }
}

}  // namespace bq
