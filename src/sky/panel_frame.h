#pragma once
// The drawing frame of one place's pane: its edges in twips, the azimuth and altitude at its
// left and bottom edges, the grid's columns and rows, and the mapping of a point of the sky
// onto the canvas. Coordinates are 32-bit, so panes of any size map correctly.
#include <cstdint>

namespace bq {

// A span of degrees cut into grid intervals.
struct GridDivision {
  int count = 0;       // number of intervals
  double spacing = 0;  // degrees per interval
};

// Divides a span in degrees: intervals of 10 degrees, their count rounded (halves to even);
// below 9 intervals, 9 equal ones; an even count of 9 or more is lowered by one and the
// span shared equally. An odd count keeps 10 degrees, so count x spacing may differ from
// the span by up to 5 degrees. A span that is not a positive number raises ProgramError 6.
GridDivision DivideSpan(double spanDeg);

// Dip of the sea horizon for an eye at `heightMetres`: -0.0353 sqrt(height) degrees, 0 at
// a height of 0 or below.
double HorizonDip(double heightMetres);

struct PanelFrame {
  int left = 0, right = 0, top = 0, bottom = 0;  // twips, inside the pane by 10 twips
  double centreAzimuth = 0;   // degrees at the pane's middle, as the view gives it
  double leftAzimuth = 0;     // degrees at `left`
  double bottomAltitude = 0;  // degrees at `bottom`
  int columnCount = 0, rowCount = 0;
  double columnSpacing = 0, rowSpacing = 0;  // degrees per column and per row
  int columnWidth = 0, rowHeight = 0;        // twips per column and per row, rounded
  double horizonRow = 0;  // canvas y of altitude 0, at most `bottom`; set by the painting
  double horizonDip = 0;  // degrees, for the place's height

  // Whether the pane has room for a grid; X and Y are meaningful only then.
  bool drawable() const { return columnCount > 0 && rowCount > 0; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  // Canvas x of an azimuth taken the short way round from the view's centre (the sun, the
  // moon and the daily paths), rounded halves to even: a view written 360 shows a body at 2
  // where one written 0 does, and a path's break lies behind the viewer, off the pane.
  int X(double azimuth) const;
  // Canvas x of an azimuth brought first into 0..360 degrees right of `leftAzimuth` (stars,
  // poles, planets, compass points on the grid).
  int XWrapped(double azimuth) const;
  // Canvas y of an altitude, rounded halves to even.
  int Y(double altitude) const;
};

// The frame of the pane of `place` (1 first, 2 second) for a view centred at the given
// azimuth and altitude (degrees), from programState()'s pane geometry, split-screen check, view
// and place height. In fixed azimuth/altitude mode the bottom edge takes the place's view
// altitude; when the place follows the moon, the sun or a body it lies half the vertical
// span below the centre. horizonRow is left at `bottom`. A pane too small to draw in (no
// room inside its margins, or a span of no degrees) gives a frame that is not drawable.
PanelFrame BuildPanelFrame(int place, double centreAzimuth, double centreAltitude);

}  // namespace bq
