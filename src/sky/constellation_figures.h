#pragma once
// The constellations on a pane: stick figures (the twelve zodiac signs in colours of their
// own, the followed sign highlighted), their names, the celestial poles, and the place of
// the followed zodiac sign for the view centre.
#include "sky/panel_frame.h"
#include "sky/sky_panel.h"

namespace bq {

class TwipsCanvas;

// Draws the figures, names and pole marks of the catalogue on the pane `frame` (with its
// horizonRow set) for the instant and place of `in`, by night (sun below -6 degrees) or,
// with the daytime display on, at any sun altitude. Stars are precessed from J2000 to the
// displayed date; figure points take refraction, names and poles do not. Leaves the text in
// italics and the fill style solid.
void DrawConstellations(TwipsCanvas& canvas, const PanelFrame& frame, const SkyPanelInputs& in);

// When the place of `in` follows a zodiac sign k (body 7 to 18) whose name (bodyNames(k)) is
// that of a catalogue label, stores the label's precessed place in body table row k: right
// ascension and declination in radians, azimuth and unrefracted altitude in degrees.
// Nothing happens otherwise.
void StoreFollowedSign(const SkyPanelInputs& in);

}  // namespace bq
