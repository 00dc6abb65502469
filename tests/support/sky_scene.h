#pragma once
// A sky canvas scene for painting tests, the picture tool and the benchmark: the pane
// geometry as the main window lays it out, fixed views, and where a colour lies on an image.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/program_state.h"
#include "platform/twips_canvas.h"

namespace bq::test {

inline constexpr double kSemidiameterDeg = 0.266563888888888878;

// programState().panes for a canvas of `pixels` at `zoom` (0.01..5): one pane over the whole
// height, or with `split` the second place's pane above a strip of `stripTwips` and the first
// place's below it, the two panes of equal height. Sets the split-screen check to match.
inline void LayOutPanes(QSize pixels, double zoom, bool split, int stripTwips = 600) {
  SkyPaneGeometry& g = programState().panes;
  g.zoomFactor = zoom;
  g.sunRadiusTwips = zoom * 300;
  g.paneLeft = 0;
  g.paneRight = pixels.width() * kTwipsPerPixel;
  const int height = pixels.height() * kTwipsPerPixel;
  if (split) {
    g.pane2Top = 0;
    g.pane2Bottom = (height - stripTwips) / 2;
    g.pane1Top = g.pane2Bottom + stripTwips;
  } else {
    g.pane1Top = g.pane2Top = g.pane2Bottom = 0;
  }
  g.pane1Bottom = height;
  const double degreesPerTwip = kSemidiameterDeg / g.sunRadiusTwips;
  g.pane1VerticalSpan = (g.pane1Bottom - g.pane1Top) * degreesPerTwip;
  g.pane2VerticalSpan = g.pane2Bottom * degreesPerTwip;
  g.horizontalSpan = (g.paneRight - g.paneLeft) * degreesPerTwip;
  programState().menuChecks.splitScreen = split ? -1 : 0;
}

// A fixed azimuth/altitude view of `place` (1 or 2): azimuth of the pane's middle, altitude
// of its bottom edge.
inline void FixView(int place, double azimuth, double bottomAltitude) {
  PlaceView& v = programState().views[place - 1];
  v.fixedOnMoon = v.fixedOnSun = v.followsBody = 0;
  v.viewMode = 2;
  v.viewAzimuth = azimuth;
  v.viewAltitude = bottomAltitude;
}

// The mean pixel position of `colour` inside `box` of `image`, if it occurs there. With
// `shaded`, pixels that hold the colour at half strength or more over black count too, as
// the smoothed edges of text do.
inline std::optional<QPointF> Centroid(const QImage& image, const QColor& colour, QRect box,
                                       bool shaded = false) {
  const auto matches = [&](const QColor& p) {
    if (!shaded) return p == colour;
    const int strongest = std::max({colour.red(), colour.green(), colour.blue()});
    const int seen = std::max({p.red(), p.green(), p.blue()});
    if (seen * 2 < strongest) return false;
    const double a = double(seen) / strongest;
    constexpr int kSlack = 3;
    return std::abs(p.red() - a * colour.red()) <= kSlack &&
           std::abs(p.green() - a * colour.green()) <= kSlack &&
           std::abs(p.blue() - a * colour.blue()) <= kSlack;
  };
  box &= image.rect();
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (matches(image.pixelColor(x, y))) sx += x, sy += y, ++n;
    }
  }
  if (n == 0) return std::nullopt;
  return QPointF(sx / n, sy / n);
}

}  // namespace bq::test
