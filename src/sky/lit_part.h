#pragma once
// The lit part of the moon's disc: white chords laid across the disc between the terminator
// and the limb in the moon's own frame, turned onto the canvas by the crescent's tilt.
#include <cstdint>
#include <vector>

namespace bq {

class TwipsCanvas;

struct LitSegment {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips on the canvas
};

struct LitPart {
  int lineWidth = 2;  // pixels; 1 for a thin crescent
  // A-B and C-D of every step of both passes: 4 (K + 1) chords.
  std::vector<LitSegment> chords;
  // Thin crescents only: the outline joining each step's ends to the previous step's,
  // 4 K + 2 segments (the first step's two have zero length).
  std::vector<LitSegment> outline;
};

// K, the number of chord steps across half the disc: zoomFactor x 120 rounded half to even,
// 1 to 600 over the accepted zoom range. Below 1 raises ProgramError 11 (the step would
// divide by zero), beyond 16 bits ProgramError 6.
std::int16_t ChordSteps(double zoomFactor);

// The lit part of a moon centred at (moonX, moonY) with radius R (twips), for the
// topocentric elongation (radians) and the crescent's tilt T (radians, counter-clockwise,
// the lit limb on the +x side at T = 0). The chords span the radius r = 0.98 R: the first pass
// takes K + 1 heights from the limb's tip (u = -r) to the middle (u = 0), the second pass
// K + 1 heights at a tenth of that step from u = -r to -0.9 r, where the first pass's chords
// lie far apart. A frame point (p, q) goes to (moonX + p cos T + q sin T,
// moonY - p sin T + q cos T). Below 30 degrees of elongation the crescent is thin: width 1
// and the outline. Raises the errors of ChordSteps, and ProgramError 6 when 10 K leaves 16 bits.
LitPart MoonLitPart(double moonX, double moonY, double radius, double elongationRadians,
                    double crescentTilt, double zoomFactor);

// Draws the lit part in white (255, 255, 255) in its line width and sets the width back to 1.
void DrawLitPart(TwipsCanvas& canvas, const LitPart& part);

}  // namespace bq
