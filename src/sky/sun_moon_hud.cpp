/*
 * Draws one place's heads-up display on top of its sky pane. The needle segments are computed,
 * stored in shared state and set on that place's line controls. The pane painter then paints the
 * pane and reports where the sun and the moon fell, and the sun's disc and the shaded or lit moon
 * are drawn over it. Place 1 clears the canvas and place 2 paints over it, so place 1 must be
 * drawn first. Both names are written only during place 2's call, and only when its moon falls
 * inside the pane.
 */
#include "sky/sun_moon_hud.h"

#include <QLabel>
#include <cmath>

#include "common/errors.h"
#include "common/program_state.h"
#include "platform/hud_picture.h"
#include "platform/panel_status_bar.h"
#include "platform/twips_canvas.h"
#include "sky/hud_segments.h"
#include "sky/lit_part.h"
#include "sky/moon_shade.h"
#include "sky/sun_disc.h"

namespace bq {
namespace {

// The line controls (numbers 1 to 10) of each place's segments, in HudSegmentIndex order.
constexpr int kPlaceLines[2][kHudSegmentCount] = {{1, 2, 3, 4, 9}, {6, 5, 8, 7, 10}};
// The moon bar's eighth panel holds the place's name.
constexpr int kNamePanel = 8;

// Keeps the place's segments in the shared state and lays them on its line controls.
void ShowHudSegments(int placeIndex, const HudPlaceSegments& segments,
                     const HudControls& controls) {
  programState().hudLinePoints[placeIndex] = segments;
  for (int i = 0; i < kHudSegmentCount; ++i) {
    const HudSegment& s = segments[i];
    controls.lines[kPlaceLines[placeIndex][i] - 1]->setEnds(s.x1, s.y1, s.x2, s.y2);
  }
}

// The HUD's arguments that the pane painting takes.
SkyPanelInputs PaneInputs(const HudInputs& in) {
  // The elongation and the two diameters stay behind, because the pane painting does not take
  // them.
  SkyPanelInputs pane;
  pane.sunAltitude = in.sunAltitude;
  pane.moonAltitude = in.moonAltitude;
  pane.sunAzimuth = in.sunAzimuth;
  pane.moonAzimuth = in.moonAzimuth;
  pane.laterMoonAzimuth = in.laterMoonAzimuth;
  pane.laterMoonAltitude = in.laterMoonAltitude;
  pane.siderealTime = in.siderealTime;
  pane.dayOfYear = in.dayOfYear;
  pane.daysInYear = in.daysInYear;
  pane.place = in.place;
  return pane;
}

// Both places' names into their labels and moon bars; the second place's label is made wide
// enough for its name in the canvas's font.
void WriteNames(const TwipsCanvas& canvas, const HudControls& controls) {
  const QString first = QString::fromStdString(programState().place1.name);
  const QString second = QString::fromStdString(programState().place2.name);
  controls.firstPlaceLabel->setTextFormat(Qt::PlainText);
  controls.firstPlaceLabel->setText(first);
  controls.firstMoonBar->setPanelText(kNamePanel, first);
  // The label gets 2.2 times the name's width plus 20 twips: a name 600 twips wide gives 1340
  // twips, which kTwipsPerPixel turns into a rounded pixel width.
  const double widthTwips = 2.2 * canvas.textWidth(second) + 20;
  controls.secondPlaceLabel->resize(int(std::nearbyint(widthTwips / kTwipsPerPixel)),
                          controls.secondPlaceLabel->height());
  controls.secondPlaceLabel->setTextFormat(Qt::PlainText);
  controls.secondPlaceLabel->setText(second);
  controls.secondMoonBar->setPanelText(kNamePanel, second);
}

}  // namespace

void DrawSunMoonHUD(const HudInputs& in, const HudControls& controls,
                    const PanePainter& paintPane) {
  ProgramState& state = programState();
  try {
    // This check runs before the place is tested, so a zero sun diameter is reported even for an
    // invalid place.
    if (in.sunDiameter == 0) {
      throw ProgramError(kErrDivisionByZero, ErrorDescription(kErrDivisionByZero));
    }
    const double moonRadius = state.panes.sunRadiusTwips * in.moonDiameter / in.sunDiameter;
    // Any place other than 1 or 2 returns silently.
    if (in.place != 1 && in.place != 2) return;
    const int placeIndex = in.place - 1;
    TwipsCanvas& canvas = *controls.canvas;
    canvas.setLineWidth(1);

    ShowHudSegments(placeIndex, PlaceHudSegments(in, state.views[placeIndex], state.bodies),
                    controls);
    // The shade is chosen from the angles before painting, but it is only used if the moon falls
    // inside the pane.
    const MoonShade shade = ChooseMoonShade(in.sunAltitude, in.moonAltitude, in.sunAzimuth,
                                            in.moonAzimuth, in.elongation);
    if (in.place == 1) canvas.clear();  // both panes: the first place is painted first

    // A fresh SkyPanelPoints starts its outside flags at 0, as the painter requires, since the
    // painter only ever sets them.
    SkyPanelPoints points;
    paintPane(canvas, PaneInputs(in), points);
    // DrawSunSphere relies on the caller to set a solid fill, and the call leaves the fill style
    // solid afterwards.
    canvas.setFillStyle(FillStyle::Solid);
    if (points.sunOutside != -1) DrawSunSphere(canvas, points.sunX, points.sunY, in.sunAltitude);
    // When the moon is outside the pane, the call ends before the names are written.
    if (points.moonOutside == -1) return;

    canvas.setFillColour(shade.colour);
    if (in.place == 2) WriteNames(canvas, controls);
    // The moon's disc is a full circle in the shade colour, and the lit part is drawn over it.
    canvas.drawCircle(points.moonX, points.moonY, float(moonRadius), shade.colour);
    if (!shade.eclipse) {
      DrawLitPart(canvas, MoonLitPart(points.moonX, points.moonY, moonRadius,
                                      in.elongationRadians, points.crescentTilt,
                                      state.panes.zoomFactor));
    }
  } catch (const ProgramError& error) {
    // While a script plays, errors are dropped without a message.
    if (state.script.playingScript == 0) {
      ReportError(error, "DrawSunMoonHUD", Owner::Module, "Module1");
    }
  }
}

}  // namespace bq
