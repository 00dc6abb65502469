#pragma once
// The planets on a pane: a white disc with a black rim and the planet's name.
#include "sky/panel_frame.h"
#include "sky/sky_panel.h"

namespace bq {

class TwipsCanvas;

// Size of a planet's disc in solar radii on the canvas, from its mean apparent diameter
// (arc seconds) and visual magnitude: 0.1 x (diameter / 1919.26) / 10^magnitude, kept
// within 0.1 to 0.3 so that bright planets stay smaller than the sun.
double PlanetSizeFactor(double meanDiameterArcsec, double magnitude);

// Disc radius in twips for a size factor: sunRadiusTwips x factor, or for the followed
// planet five times that rounded, at most 0.75 x sunRadiusTwips rounded.
double PlanetDiscRadius(double sizeFactor, double sunRadiusTwips, bool followed);

// Draws the planets of the body table that hold the last computation's values at their
// azimuth and altitude, by night (sun below -6 degrees) or with the daytime display on,
// when they lie between the pane's top and bottom; the followed planet larger and its name
// in 10 points. Leaves the text in italics.
void DrawPlanetMarkers(TwipsCanvas& canvas, const PanelFrame& frame, const SkyPanelInputs& in);

}  // namespace bq
