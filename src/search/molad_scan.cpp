/*
 * Runs step 1's minimum search for one place at one instant. MoladQuantity gives the quantity, and
 * MoladScanTest compares it with the month's running minimum in MoladSearchState, steering the
 * ScanClock. ResetMoladMonth must clear that state before each month. The scan runs forward at the
 * far step, and each rise reverses it at the medium and then the near step, then at 5 seconds. A
 * rise in that final stage, or above a minimum at or below the end limit, pins the minimum.
 */
#include "search/molad_scan.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "engine/sun_moon.h"

namespace bq {

namespace {
// Sentinel for "no value yet", set by ResetMoladMonth.
constexpr double kNone = 400;
constexpr double kFinalStepHours = 5.0 / 3600;
}  // namespace

// The lit fraction and the elongation come from the unrefracted equatorial places: refraction
// changes fast near the horizon and would give the scan false lows as the sun or moon sets.
std::optional<double> MoladQuantity(double method, const SunMoonResult& r) {
  if (method == 0.0) return PlaceElongationHaversine(r);
  if (method == 1.0) return r.longitudeChord;
  if (method == 2.0) return 2 * ArcSin(std::sqrt(PlaceElongationHaversine(r))) / kDeg;
  return std::nullopt;
}

bool MoladScanTest(MoladSearchState& state, int place, const ScanTest& in, ScanClock& clock) {
  MoladPlaceState& p = state.places[std::size_t(place)];
  if (!in.on || p.found != 0) return false;
  if (in.quantity) p.criterionValue = *in.quantity;
  const double q = p.criterionValue;
  double& m = p.minimumValue;
  bool minimumPassed = false;
  const auto keepMinimum = [&] {
    p.minimumDate = in.date;
    p.minimumTime = in.time;
    p.minimumDayNumber = in.t;
  };
  if (m == kNone) {
    keepMinimum();
  } else if (q <= m) {
    m = q;
    keepMinimum();
  } else if (m <= in.endLimit || state.finalStage != 0) {
    p.found = -1;
    state.finalStage = 0;
    return true;
  } else {
    // On any other rise the minimum restarts from the higher value q, and the clock reverses
    // below.
    m = q;
    minimumPassed = true;
  }
  if (!in.running) return false;
  // Still unset only on the month's first running test: start forward at the far step, stage 0.
  if (m == kNone) {
    m = q;
    clock.setDirection(1);
    clock.setStep(in.farStep / 60);
    state.stage = 0;
  } else if (minimumPassed) {
    const double minutes[2] = {in.mediumStep, in.nearStep};
    // Stage 0 switches to the medium step and stage 1 to the near step. Stage 2 or later switches
    // to 5 seconds and sets the final stage.
    if (state.stage < 2) {
      clock.setStep(minutes[state.stage] / 60);
    } else {
      clock.setStep(kFinalStepHours);
      state.finalStage = -1;
    }
    clock.setDirection(std::int16_t(-clock.direction()));
    ++state.stage;
  }
  return false;
}

void ResetMoladMonth(MoladSearchState& state) {
  for (MoladPlaceState& p : state.places) {
    p.minimumValue = p.criterionValue = kNone;
    p.found = 0;
  }
  state.stage = 0;
  state.finalStage = 0;
}

}  // namespace bq
