#pragma once
// The record and stage rules of step 1: one test of one place at one instant against the
// month's running minimum of its quantity, steering the clock from coarse to fine steps
// around the minimum. No Qt: the quantity and the instant come in as plain values.
#include <cstdint>
#include <optional>
#include <string>

#include "common/search_progress.h"

namespace bq {

struct SunMoonResult;

// The clock that the scan steers: its step in hours and its direction (+1 or -1).
class ScanClock {
 public:
  virtual ~ScanClock() = default;
  virtual void setStep(double hours) = 0;
  virtual std::int16_t direction() const = 0;
  virtual void setDirection(std::int16_t direction) = 0;
};

// One place's test input: its switch, end limit and the three scan steps (minutes), whether
// step 1 runs, and the instant (texts in the place's standard time, day value t) with the
// quantity there (none: the method is unknown and the last value stands).
struct ScanTest {
  bool on = false;
  double endLimit = 0;
  double farStep = 150, mediumStep = 30, nearStep = 5;
  bool running = false;
  std::string date, time;
  double t = 0;
  std::optional<double> quantity;
};

// The quantity of molad method 0 (lit fraction), 1 (chord of the ecliptic longitudes) or 2
// (elongation, degrees) in `r`; none for another method. The lit fraction and the elongation
// are the moon's at the place without refraction, from the topocentric right ascensions and
// declinations.
std::optional<double> MoladQuantity(double method, const SunMoonResult& r);

// Tests `place` (0 or 1) of `state`. True when the place's minimum is pinned down: its found
// flag is set, the final stage cleared, and the caller records the minimum. A rise counts only
// when the quantity exceeds the minimum; a minimum at or below the end limit ends the month
// at the next rise.
bool MoladScanTest(MoladSearchState& state, int place, const ScanTest& in, ScanClock& clock);

// The start of a month: every place without a value or minimum and not found, the stage and
// the final stage cleared.
void ResetMoladMonth(MoladSearchState& state);

}  // namespace bq
