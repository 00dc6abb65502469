#include "sky/sky_panel.h"

#include <QColor>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "platform/twips_canvas.h"
#include "sky/constellation_figures.h"
#include "sky/crescent_tilt.h"
#include "sky/followed_body.h"
#include "sky/planet_markers.h"
#include "sky/sky_colour.h"

namespace bq {
namespace {

const QColor kGridColour(0, 128, 0);
const QColor kGroundColour(0, 255, 0);
const QColor kSunPathColour(0, 128, 128);
const QColor kMoonPathColour(128, 0, 128);

struct CompassPoint {
  const char* text;
  double azimuth;
};
constexpr std::array<CompassPoint, 8> kCompassPoints{{{"N", 0},
                                                      {"NE", 45},
                                                      {"E", 90},
                                                      {"SE", 135},
                                                      {"S", 180},
                                                      {"SW", 225},
                                                      {"W", 270},
                                                      {"NW", 315}}};

// Ground below the horizon and the sky above it; sets frame.horizonRow.
void PaintSkyAndGround(TwipsCanvas& canvas, PanelFrame& f, const SkyPanelInputs& in) {
  double horizon = f.bottom + f.height() * f.bottomAltitude / (f.rowCount * f.rowSpacing);
  // The first place's ground stops at its top edge, off the strip and the upper pane.
  if (in.place == 1 && horizon < f.top) horizon = f.top;
  if (f.bottom >= horizon) {
    canvas.fillRectangle(f.left, f.bottom, f.right, horizon, kGroundColour);
  } else {
    horizon = f.bottom;
  }
  f.horizonRow = horizon;
  const auto sky = SkyColour(in.sunAltitude, in.moonAltitude, in.sunAzimuth, in.moonAzimuth);
  if (sky) canvas.fillRectangle(f.left, f.top, f.right, horizon, *sky);
}

void PaintCompassPoints(TwipsCanvas& canvas, const PanelFrame& f) {
  const double savedSize = canvas.fontSize();
  canvas.setFontSize(10);
  canvas.setFontBold(true);
  canvas.setFontItalic(true);
  const double span = programState().panes.horizontalSpan;  // the pane's own span
  for (const CompassPoint& point : kCompassPoints) {
    double fromLeft = point.azimuth - f.leftAzimuth;
    Normalize360Var(fromLeft);
    canvas.drawText(ToInt32(f.left + f.width() * fromLeft / span), f.bottom - 600, point.text);
  }
  canvas.setFontBold(false);
  canvas.setFontItalic(false);
  canvas.setFontSize(savedSize);
}

// Frame, azimuth columns, compass points and altitude rows with their labels.
void PaintGrid(TwipsCanvas& canvas, const PanelFrame& f) {
  canvas.drawLine(f.left, f.top, f.right, f.top, kGridColour);
  canvas.drawLine(f.left, f.bottom, f.right, f.bottom, kGridColour);
  canvas.drawLine(f.left, f.top, f.left, f.bottom, kGridColour);
  canvas.drawLine(f.right, f.top, f.right, f.bottom, kGridColour);
  canvas.setTextColour(kGridColour);
  for (int k = 1; k <= f.columnCount; ++k) {
    const int x = f.left + (k - 1) * f.columnWidth;
    canvas.drawLine(x, f.bottom, x, f.top, kGridColour);
    if (k == 1) continue;  // the left frame line has no label
    double azimuth = (k - 1) * f.columnSpacing + f.leftAzimuth;
    if (azimuth > 360) azimuth -= 360;
    if (azimuth < 0) azimuth += 360;
    // Near the pane's bottom for both places.
    canvas.drawText(x + 100, f.bottom - 300, GridLabel(azimuth));
  }
  PaintCompassPoints(canvas, f);
  for (int k = 1; k <= f.rowCount; ++k) {
    const int y = f.bottom - (k - 1) * f.rowHeight;
    canvas.drawLine(f.left, y, f.right, y, kGridColour);
    double altitude = (k - 1) * f.rowSpacing + f.bottomAltitude + f.horizonDip;
    canvas.drawText(f.left + 100, y - 300, GridLabel(FoldAngle90(altitude)));
  }
}

void PlaceSunAndMoon(const PanelFrame& f, const SkyPanelInputs& in, SkyPanelPoints& out) {
  out.sunX = f.X(in.sunAzimuth);
  out.sunY = f.Y(in.sunAltitude);
  out.moonX = f.X(in.moonAzimuth);
  out.moonY = f.Y(in.moonAltitude);
  const auto outside = [&f](int x, int y) {
    return x < f.left || x > f.right || y > f.bottom || y < f.top;
  };
  if (outside(out.sunX, out.sunY)) out.sunOutside = -1;
  if (outside(out.moonX, out.moonY)) out.moonOutside = -1;
}

// One daily path: a line between neighbouring samples that touches the pane, skipping the
// jump where the samples pass the frame's break half a turn from the view's centre.
void PaintPath(TwipsCanvas& canvas, const PanelFrame& f, const std::vector<PathPoint>& path,
               const QColor& colour) {
  const std::int32_t last = std::min<std::int32_t>(pathLastIndex, std::int32_t(path.size()) - 1);
  if (last < 1) return;
  const int w = f.width(), h = f.height();
  std::vector<QPointF> stretch;  // consecutive segments drawn, as one polyline
  int x1 = f.X(path[0].azimuth), y1 = f.Y(path[0].altitude);
  for (std::int32_t i = 0; i < last; ++i) {
    const int x2 = f.X(path[i + 1].azimuth), y2 = f.Y(path[i + 1].altitude);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if ((x1 >= f.left || x2 >= f.left) && (x1 <= f.right || x2 <= f.right) &&
        (y1 >= f.top || y2 >= f.top) && (y1 <= f.bottom || y2 <= f.bottom) && dx <= w &&
        dy <= h && dx <= w / 4.0) {
      if (stretch.empty()) stretch.emplace_back(x1, y1);
      stretch.emplace_back(x2, y2);
    } else if (!stretch.empty()) {
      canvas.drawPolyline(stretch, colour);
      stretch.clear();
    }
    x1 = x2;
    y1 = y2;
  }
  canvas.drawPolyline(stretch, colour);
}

void PaintDailyPaths(TwipsCanvas& canvas, const PanelFrame& f, int place) {
  const DailyPaths& own = programState().dailyPaths[place == 1 ? 0 : 1];
  PaintPath(canvas, f, own.sunPathPoints, kSunPathColour);
  PaintPath(canvas, f, own.moonPathPoints, kMoonPathColour);
}

// The followed zodiac sign's place for the next view centre, then the figures, names and
// poles (only with the place's grid on while the catalogue is loaded) and the planets.
void PaintFiguresAndPlanets(TwipsCanvas& canvas, const PanelFrame& f, const SkyPanelInputs& in) {
  const ProgramState& m = programState();
  StoreFollowedSign(in);
  if (m.constellations.constellationDataLoaded && m.prefs.showMazzolos) {
    const Flag grid = in.place == 1 ? m.menuChecks.gridLines1 : m.menuChecks.gridLines2;
    if (!grid) return;
    DrawConstellations(canvas, f, in);
  }
  if (m.prefs.showMazzolos == kTrue) DrawPlanetMarkers(canvas, f, in);
}

}  // namespace

QString GridLabel(double degrees) {
  return QString::fromStdString(DecimalText(degrees, 1, 2));
}

void Axis(TwipsCanvas& canvas, double centreAzimuth, double centreAltitude, int gridOn,
          const SkyPanelInputs& in, SkyPanelPoints& out) {
  const FillStyle savedStyle = canvas.fillStyle();
  const QColor savedColour = canvas.fillColour();
  try {
    canvas.setFontItalic(false);
    canvas.setFontName("Ariel");  // absent on most systems: the default face stands in
    canvas.setFontSize(programState().panes.zoomFactor < 0.2 ? 6 : 8);
    PanelFrame frame = BuildPanelFrame(in.place, centreAzimuth, centreAltitude);
    // A pane shrunk below drawing size is left blank; it comes back as the window grows.
    if (!frame.drawable()) {
      canvas.setFillStyle(savedStyle);
      canvas.setFillColour(savedColour);
      return;
    }
    PaintSkyAndGround(canvas, frame, in);
    if (gridOn == 1) PaintGrid(canvas, frame);
    PlaceSunAndMoon(frame, in, out);
    if (programState().menuChecks.ephemerels) PaintDailyPaths(canvas, frame, in.place);
    out.crescentTilt =
        CrescentTilt(frame, in.sunAzimuth, in.sunAltitude, in.moonAzimuth, in.moonAltitude,
                     in.laterMoonAzimuth, in.laterMoonAltitude);
    PaintFiguresAndPlanets(canvas, frame, in);
  } catch (const ProgramError& e) {
    canvas.setFillStyle(savedStyle);
    canvas.setFillColour(savedColour);
    if (!programState().windows.startingUp) ReportError(e, "Axis", Owner::Module, "Module1");
    return;
  }
  canvas.setFillStyle(savedStyle);
  canvas.setFillColour(savedColour);
}

void Grids(TwipsCanvas& canvas, const SkyPanelInputs& in, SkyPanelPoints& out) {
  try {
    const ProgramState& m = programState();
    // Without the split screen only the first place has a pane.
    const int place = m.menuChecks.splitScreen && in.place == 2 ? 2 : 1;
    SkyPanelInputs painted = in;
    painted.place = static_cast<std::int16_t>(place);
    const PlaceView& view = m.views[place - 1];
    const auto centre = [&](double& azimuth, double& altitude) {
      if (view.fixedOnMoon) {
        azimuth = in.moonAzimuth, altitude = in.moonAltitude;
      } else if (view.fixedOnSun) {
        azimuth = in.sunAzimuth, altitude = in.sunAltitude;
      } else if (const int k = FollowedBody(place); k >= 0) {
        azimuth = m.bodies.bodyAzimuths[k], altitude = m.bodies.bodyAltitudes[k];
      } else {
        azimuth = view.viewAzimuth, altitude = view.viewAltitude;
      }
    };
    const int gridOn = (place == 1 ? m.menuChecks.gridLines1 : m.menuChecks.gridLines2) ? 1 : 0;
    double azimuth = 0, altitude = 0;
    centre(azimuth, altitude);
    Axis(canvas, azimuth, altitude, gridOn, painted, out);
    if (place == 2 && view.followsBody && azimuth == 0 && altitude == 0) {
      // The body had no place yet; the painting has just placed a followed sign. The
      // outputs of the first painting belong to the wrong centre and are started afresh.
      const int k = FollowedBody(place);
      azimuth = m.bodies.bodyAzimuths[k];
      altitude = m.bodies.bodyAltitudes[k];
      out = SkyPanelPoints{};
      Axis(canvas, azimuth, altitude, gridOn, painted, out);
    }
  } catch (const ProgramError& e) {
    ReportError(e, "Grids", Owner::Module, "Module1");
  }
}

}  // namespace bq
