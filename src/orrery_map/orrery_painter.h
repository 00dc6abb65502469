#pragma once
// Painting the orrery and its orientation axes on twips canvases (the pictures picOrrery,
// 6000 by 6000 twips, and picOrient, 900 by 900), and the orrery's three caption texts.
#include <string>

#include "common/orrery_state.h"
#include "orrery_map/orrery_geometry.h"

namespace bq {

class TwipsCanvas;

// What one drawing of the orrery shows.
struct OrreryFrame {
  OrreryInputs in;
  int rotation = 0, tilt = 0;  // whole degrees
  bool orbitsShown = false;    // "&Display orbits" ticked
  std::string displayedTime;   // "HH:mm:ss"
  double placeLatitude = 0;    // the first place, degrees
  double sunTransit = 0;       // the first place's sun transit, clock hours; -9999 none
  const OrreryOrbitTables* orbits = nullptr;  // read only while orbitsShown
};

// Clears the picture and draws the orbits and their dotted joining lines (when shown), the
// Sun, and the Earth with the first place's dot and the Moon, each with its dark disc and lit
// part, nearer things over farther ones. Ends with a solid pen 1 pixel wide. Raises
// ProgramError 9 when shown orbits have short tables and 6 for positions beyond reach.
void PaintOrrery(TwipsCanvas& picture, const OrreryFrame& frame);

// Clears the axes picture and draws the x, y and z axes turned by the view angles (degrees):
// each negative half in its dark colour, the positive half and an end circle in its light one.
void PaintOrreryAxes(TwipsCanvas& picture, int rotation, int tilt);

// The captions lblZtilt, lblRsun and lblRMoon.
struct OrreryCaptions {
  std::string longitudes, sunDistance, moonDistance;
};
OrreryCaptions OrreryCaptionTexts(const OrreryInputs& in);

}  // namespace bq
