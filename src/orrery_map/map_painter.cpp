/*
 * Paints the place mark and the day/night terminator on a TwipsCanvas. The terminator is drawn as
 * a boundary and a frame in one colour, then the night side is flood-filled up to that colour, so
 * the boundary must be drawn before the fill. The fill uses multiply mode, so it darkens the map
 * picture instead of covering it. The draw mode, fill style and fill colour each function changes
 * are put back; line width is not.
 */
#include "orrery_map/map_painter.h"

#include <QPointF>
#include <vector>

#include "orrery_map/map_geometry.h"
#include "orrery_map/palette.h"
#include "platform/twips_canvas.h"

namespace bq {
namespace {

constexpr double kMarkRadius = 50;
constexpr double kLongitudeLineEnd = 5800;
constexpr double kSunMarkInner = 100, kSunMarkOuter = 105;
// The fill stops only at pixels of exactly this colour, which the map picture leaves out.
const QColor kBoundary = PaletteColour(7);
// The night side keeps a third of the map's brightness, and its hue.
const QColor kNight(85, 85, 85);

// FloodFillArea with a border colour, from several starts at once (an area that holds more
// than one of them is still filled once): the canvas's fill style and colour are kept.
void FloodFillArea(TwipsCanvas& target, const std::vector<QPointF>& starts, QColor fillColour,
                   QColor border) {
  // These are saved so the caller's fill settings survive the solid fill.
  const FillStyle style = target.fillStyle();
  const QColor colour = target.fillColour();
  target.setFillStyle(FillStyle::Solid);
  target.setFillColour(fillColour);
  target.fillToBorder(starts, border);
  target.setFillStyle(style);
  target.setFillColour(colour);
}

}  // namespace

void PaintPlaceMark(TwipsCanvas& map, double x, double y, bool latitudeLine,
                    bool longitudeLine) {
  map.setLineWidth(2);
  map.setLineStyle(LineStyle::Solid);
  const FillStyle style = map.fillStyle();
  // Transparent fill gives only an outline, so the map shows through the mark.
  map.setFillStyle(FillStyle::Transparent);
  map.drawCircle(x, y, kMarkRadius, PaletteColour(12));
  map.setFillStyle(style);
  // The dotted pen is set only when a line will be drawn.
  if (latitudeLine || longitudeLine) {
    map.setLineWidth(1);
    map.setLineStyle(LineStyle::Dotted);
  }
  if (latitudeLine) map.drawLine(0, y, kMapWindowWidth, y, PaletteColour(3));
  if (longitudeLine) map.drawLine(x, 0, x, kLongitudeLineEnd, PaletteColour(3));
  // The line width is left at whatever was last set.
  map.setLineStyle(LineStyle::Solid);
}

void PaintTerminator(TwipsCanvas& map, double hourAngle, double declination,
                     double placeLongitude) {
  const double w = kMapWindowWidth;
  // Clearing removes the earlier terminator and the place mark alike.
  map.clear();
  map.setLineStyle(LineStyle::Solid);
  const TerminatorBoundary boundary = TerminatorLine(hourAngle, declination, placeLongitude);
  if (!boundary.curveY.empty()) {
    std::vector<QPointF> curve;
    curve.reserve(boundary.curveY.size());
    // Each index of curveY is the column's x in twips.
    for (std::size_t x = 0; x < boundary.curveY.size(); ++x)
      curve.emplace_back(double(x), boundary.curveY[x]);
    map.drawPolyline(curve, kBoundary);
  }
  for (const MapLine& line : boundary.lines) map.drawLine(line.x1, line.y1, line.x2, line.y2, kBoundary);

  // The frame lies outside the map and closes the regions the boundary leaves open, so each side
  // is a bounded area for the fill.
  const double bottom = kMapHeight + 60;
  map.drawLine(-10, -10, -10, bottom, kBoundary);
  map.drawLine(w + 30, -10, w + 30, bottom, kBoundary);
  map.drawLine(-10, -10, w + 30, -10, kBoundary);
  map.drawLine(-10, bottom, w + 30, bottom, kBoundary);

  const TerminatorPoints p = TerminatorSeeds(hourAngle, declination, placeLongitude);
  const DrawMode mode = map.drawMode();
  // The previous mode is restored after the fill.
  map.setDrawMode(DrawMode::Multiply);
  // Several seeds cover a night side split across the map's left and right edges; an area holding
  // more than one is filled once.
  FloodFillArea(map, {QPointF(p.xAnti, p.ySun), QPointF(p.xWest, p.ySun), QPointF(p.xEast, p.ySun)},
                kNight, kBoundary);
  map.setDrawMode(mode);

  // The fill settings are saved here and restored after the two circles.
  const FillStyle style = map.fillStyle();
  const QColor fill = map.fillColour();
  map.setFillStyle(FillStyle::Solid);
  map.setFillColour(PaletteColour(15));
  map.drawCircle(p.xSun, p.ySun, kSunMarkInner, PaletteColour(1));
  map.setFillColour(PaletteColour(14));
  map.drawCircle(p.xSun, p.ySun, kSunMarkOuter, PaletteColour(2));
  map.setFillStyle(style);
  map.setFillColour(fill);
}

}  // namespace bq
