/*
 * Chooses and draws the sun's disc. SunDiscFor turns an altitude and the oblateness preference
 * into a colour, a flattening and a white-core flag. DrawSunSphere reads that preference and the
 * pane's sun radius from the shared program state, then draws one disc, or two with the core.
 */
#include "sky/sun_disc.h"

#include <algorithm>

#include "common/errors.h"
#include "common/program_state.h"
#include "engine/refraction.h"
#include "platform/twips_canvas.h"

namespace bq {
namespace {

const QColor kLowSun(128, 0, 0), kSunUp(255, 255, 0), kSunCore(255, 255, 255);
constexpr double kSunDiameter = 0.533127777777777756;  // twice the semidiameter, as written
constexpr double kWhiteCoreAltitude = 3;               // degrees
constexpr double kWhiteCoreScale = 0.75;

}  // namespace

SunDiscLook SunDiscFor(double altitude, std::int16_t oblateness) {
  SunDiscLook look;
  double redBelow = kSunSemidiameter;
  if (oblateness != 0) {
    const double upper = RefractAltitude(altitude + kSunSemidiameter);
    const double lower = RefractAltitude(altitude - kSunSemidiameter);
    // The refracted span of the two limbs, divided by the true diameter, gives the vertical
    // squash; the cap at 1 keeps the disc from ever being drawn taller than it is wide.
    look.flattening = std::min(float((upper - lower) / kSunDiameter), 1.0f);
    redBelow = -kSunSemidiameter;
  }
  look.colour = altitude < redBelow ? kLowSun : kSunUp;
  // The white core depends only on the altitude, whether or not the disc is flattened.
  look.whiteCore = altitude >= kWhiteCoreAltitude;
  return look;
}

void DrawSunSphere(TwipsCanvas& canvas, std::int32_t x, std::int32_t y, double altitude) {
  try {
    const ProgramState& state = programState();
    const SunDiscLook look = SunDiscFor(altitude, state.prefs.oblateness);
    const double radius = state.panes.sunRadiusTwips;
    canvas.setFillColour(look.colour);
    canvas.drawCircle(x, y, radius, look.colour, look.flattening);
    if (look.whiteCore) {
      canvas.setFillColour(kSunCore);
      canvas.drawCircle(x, y, kWhiteCoreScale * radius, kSunCore, look.flattening);
    }
  } catch (const ProgramError& error) {
    ReportError(error, "DrawSunSphere", Owner::Module, "Module1");
  }
}

}  // namespace bq
