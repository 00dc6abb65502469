/*
 * Paints the orrery from the geometry functions, ordering every layer by depth so nearer things
 * cover farther ones. PaintOrrery places the bodies, draws the far orbit halves and the joining
 * lines, then paints the Sun, the Earth with its place dot, the Moon and the near orbit halves in
 * an order set by the Earth's and the Moon's depths. PaintOrreryAxes draws the three turned axes
 * on their own canvas, and OrreryCaptionTexts formats the captions from the same inputs.
 */
#include "orrery_map/orrery_painter.h"

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/text_numbers.h"
#include "orrery_map/palette.h"
#include "platform/twips_canvas.h"

namespace bq {
namespace {

constexpr double kEarthSize = 0.8, kMoonSize = 0.4;
constexpr double kDarkDiscFactor = 1.1;
constexpr double kThinCrescent = 50 * kDeg;  // below this the lit segments are 1 pixel wide

struct BodyStyle {
  double sizeFactor;
  QColor dark, lit;
};

const BodyStyle kEarthStyle{kEarthSize, PaletteColour(1), QColor(160, 255, 255)};
const BodyStyle kMoonStyle{kMoonSize, QColor(79, 79, 79), PaletteColour(15)};

// A body's disc: dark disc of 1.1 radii, then its lit part as segments towards the Sun.
void PaintBody(TwipsCanvas& c, const BodyInView& body, const BodyStyle& style) {
  // The centre is rounded to whole twips, and the lit strokes use the same rounded centre.
  const double cx = ToInt16(kOrreryCentre + body.view.x);
  const double cy = ToInt16(kOrreryCentre - body.view.up);
  c.setFillColour(style.dark);
  // The dark disc spans 1.1 radii, and the lit strokes only 0.98 of one, so a dark rim stays round
  // the lit part.
  c.drawCircle(cx, cy, kDarkDiscFactor * 300 * style.sizeFactor, style.dark);
  c.setLineWidth(body.litAngle < kThinCrescent ? 1 : 2);
  for (const Segment& s : LitSegments(cx, cy, style.sizeFactor, body.sunAngle, body.litAngle)) {
    // A segment of no length (no lit part seen there) leaves the dark disc as it is.
    if (s.x1 == s.x2 && s.y1 == s.y2) continue;
    c.drawLine(s.x1, s.y1, s.x2, s.y2, style.lit);
  }
  // Restores the 1-pixel width for whatever is painted next.
  c.setLineWidth(1);
}

void PaintSun(TwipsCanvas& c) {
  c.setFillStyle(FillStyle::Solid);
  c.setFillColour(PaletteColour(14));
  // The smaller core goes over the disc, leaving a ring of the first colour.
  c.drawCircle(kOrreryCentre, kOrreryCentre, kSunDiscRadius, PaletteColour(14));
  c.setFillColour(PaletteColour(15));
  c.drawCircle(kOrreryCentre, kOrreryCentre, kSunCoreRadius, PaletteColour(15));
}

// The segments of one drawing pass: for points 2 to 100 from the previous point, then the
// closing one from point 100 back to point 1, each when its end point's depth qualifies.
void PaintOrbitPass(TwipsCanvas& c, const OrbitPoints& points, int pass, int tilt) {
  const QColor earthColour = PaletteColour(3), moonColour = PaletteColour(5);
  // Segment i joins point i − 1 to point i. At i = kOrbitPoints the modulo makes it the closing
  // segment back to point 0, which is judged by its start point kOrbitPoints − 1.
  for (int i = 1; i <= kOrbitPoints; ++i) {
    const int from = i - 1, to = i % kOrbitPoints;
    const int judged = i == kOrbitPoints ? kOrbitPoints - 1 : i;
    const OrbitPoint& e1 = points.earth[std::size_t(from)];
    const OrbitPoint& e2 = points.earth[std::size_t(to)];
    if (EarthSegmentInPass(points.earth[std::size_t(judged)].depth, pass, tilt))
      c.drawLine(e1.x, e1.y, e2.x, e2.y, earthColour);
    const OrbitPoint& m1 = points.moon[std::size_t(from)];
    const OrbitPoint& m2 = points.moon[std::size_t(to)];
    if (MoonSegmentInPass(points.moon[std::size_t(judged)].depth, pass, tilt))
      c.drawLine(m1.x, m1.y, m2.x, m2.y, moonColour);
  }
}

}  // namespace

void PaintOrrery(TwipsCanvas& c, const OrreryFrame& f) {
  const OrreryBodies bodies = PlaceOrreryBodies(f.in, f.rotation, f.tilt);
  const BodyInView& earth = bodies.earth;
  const BodyInView& moon = bodies.moon;
  const double earthX = kOrreryCentre + earth.view.x, earthY = kOrreryCentre - earth.view.up;
  const double moonX = kOrreryCentre + moon.view.x, moonY = kOrreryCentre - moon.view.up;
  c.clear();

  OrbitPoints orbits;
  // orbits stays empty when not shown; nearHalf checks orbitsShown again, so the empty set is
  // never indexed, and f.orbits is dereferenced only here.
  if (f.orbitsShown) {
    orbits = ProjectOrbits(*f.orbits, kOrreryCentre, kOrreryCentre, earthX, earthY,
                           kTwipsPerAu * f.in.sunDistance,
                           kTwipsPerAu * f.in.moonDistance / kEarthRadiiPerScale, f.rotation,
                           f.tilt);
    PaintOrbitPass(c, orbits, 0, f.tilt);
    c.setLineStyle(LineStyle::Dotted);
    c.setLineWidth(1);
    // The dotted Sun–Earth and Earth–Moon lines are drawn with the far orbit halves, so the discs
    // painted later cover their ends.
    c.drawLine(kOrreryCentre, kOrreryCentre, earthX, earthY, PaletteColour(11));
    c.drawLine(earthX, earthY, moonX, moonY, PaletteColour(13));
  }
  c.setLineStyle(LineStyle::Solid);
  c.setFillStyle(FillStyle::Solid);

  const auto paintEarth = [&] {
    PaintBody(c, earth, kEarthStyle);
    const PlaceDot dot = PlaceDotOffset(f.in.sunLongitude,
                                        PlaceDotHourAngle(f.displayedTime, f.sunTransit),
                                        f.placeLatitude, f.in.obliquity, f.rotation, f.tilt);
    // A negative depth puts the place on the Earth's far side, behind the disc, so no dot is
    // drawn.
    if (dot.depth >= 0) {
      c.setFillColour(QColor(255, 0, 0));
      c.drawCircle(earthX + dot.x, earthY - dot.up, kPlaceDotRadius, QColor(255, 0, 0));
    }
  };
  const auto nearHalf = [&](int pass) {
    if (f.orbitsShown) PaintOrbitPass(c, orbits, pass, f.tilt);
  };
  const auto paintBodies = [&] {
    // The farther of the two bodies is painted first. The Moon orbit's near half follows the
    // Earth, so it crosses the Earth's disc, and when the Moon is the nearer body it comes before
    // the Moon.
    if (moon.view.depth < earth.view.depth) {
      PaintBody(c, moon, kMoonStyle);
      paintEarth();
      nearHalf(2);
    } else {
      paintEarth();
      nearHalf(2);
      PaintBody(c, moon, kMoonStyle);
    }
  };
  // An Earth with negative depth is behind the Sun and is painted before it; the Earth orbit's
  // near half always comes right after the Sun.
  if (earth.view.depth < 0) {
    paintBodies();
    PaintSun(c);
    nearHalf(1);
  } else {
    PaintSun(c);
    nearHalf(1);
    paintBodies();
  }
  c.setLineWidth(1);
}

void PaintOrreryAxes(TwipsCanvas& c, int rotation, int tilt) {
  constexpr double kCentre = 450, kEndRadius = 20;
  const int dark[] = {1, 2, 3}, light[] = {9, 10, 11};
  c.clear();
  c.setLineStyle(LineStyle::Solid);
  c.setLineWidth(3);
  c.setFillStyle(FillStyle::Solid);
  c.setFillColour(Qt::black);
  const auto axes = OrientationAxes(rotation, tilt);
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const AxisEnds& a = axes[i];
    c.drawLine(kCentre, kCentre, a.negativeX, a.negativeY, PaletteColour(dark[i]));
    c.drawLine(kCentre, kCentre, a.positiveX, a.positiveY, PaletteColour(light[i]));
    c.drawCircle(a.positiveX, a.positiveY, kEndRadius, PaletteColour(light[i]));
  }
}

OrreryCaptions OrreryCaptionTexts(const OrreryInputs& in) {
  // The Moon's longitude is brought into 0..360 before formatting; the Sun's is formatted as
  // given.
  return {"ecliptic longitudes of sun, moon (degrees): " + DecimalText(in.sunLongitude / kDeg, 1, 2) +
              ", " + DecimalText(Normalize360(in.moonLongitude / kDeg), 1, 2),
          "Sun-Earth separation (AU): " + DecimalText(in.sunDistance, 6, 6),
          "Moon-Earth separation (Earth radii): " + DecimalText(in.moonDistance, 5, 5)};
}

}  // namespace bq
