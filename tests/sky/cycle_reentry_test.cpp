// The cycle's guards against re-entry, its call-backs to a running search, its drawing gate
// during searches and its error handling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/shift_date_time.h"
#include "common/program_state.h"
#include "sky/cycle_fixture.h"
#include "sky/recompute_cycle.h"

namespace bq {
namespace {

// The surface with a log of what the cycle does to it.
class LoggingSurface : public test::HeadlessCycleSurface {
 public:
  using HeadlessCycleSurface::HeadlessCycleSurface;
  void setClockTimerEnabled(bool enabled) override {
    HeadlessCycleSurface::setClockTimerEnabled(enabled);
    log.push_back(enabled ? "timer on" : "timer off");
  }
  void canvasPainted() override {
    HeadlessCycleSurface::canvasPainted();
    log.push_back("painted");
  }
  std::vector<std::string> log;
};

class CycleReentryTest : public test::CycleTest {
 protected:
  void SetUp() override {
    CycleTest::SetUp();
    SetCycleSurface(&logged);
  }

  // The clock tick: nothing while a run is busy, else one hour on and a run.
  void Tick() {
    ProgramState& m = programState();
    if (m.clock.redrawBusy == -1) {
      logged.log.push_back("tick skipped");
      return;
    }
    std::int16_t dayOfYear = 0;
    double hours = 0;
    ShiftDateTime(1, m.instant.displayedDate, m.instant.displayedTime, dayOfYear, hours);
    ephemerals();
  }

  LoggingSurface logged{QSize(480, 270)};
};

// A molad search tested at both places (the first place's switch off): on the third tick the
// first place's test completes an item; the call-back moves the instant a day on, runs the
// cycle nested as the time and date window's Accept does, and starts the clock again. The
// outer run then does nothing more: no second place, no clock, no busy flag.
TEST_F(CycleReentryTest, SearchCallBackNestsTheCycleAndTheOuterRunTouchesNothing) {
  ProgramState& m = programState();
  m.windows.moladSearchRunning = -1;
  m.prefs.moladDisplay = 1;
  m.searchParams.cells[0] = 0;
  int depth = 0, ticks = 0;
  cycleHooks().moladSearchStep = [&](std::int16_t place, const PlaceTest&) {
    logged.log.push_back("step " + std::to_string(place) + " at depth " +
                         std::to_string(depth) + " " + m.instant.displayedTime);
    Tick();  // the clock may not come in while a run goes on
    if (!(ticks == 3 && depth == 0 && place == 1)) return false;
    logged.setClockTimerEnabled(false);
    m.clock.redrawBusy = 0;
    ++depth;
    m.instant.displayedDate = "03/16/2024";
    ephemerals();
    --depth;
    logged.log.push_back(std::string("nested run left the clock ") +
                         (logged.clockTimer ? "on" : "off") + ", busy " +
                         std::to_string(m.clock.redrawBusy));
    logged.setClockTimerEnabled(true);
    return true;
  };
  logged.clockTimer = true;
  for (ticks = 1; ticks <= 3; ++ticks) Tick();

  std::vector<std::string> expected;
  for (const char* time : {"13:00:00", "14:00:00"}) {
    expected.insert(expected.end(), {"timer off", "painted",
                                     std::string("step 1 at depth 0 ") + time, "tick skipped",
                                     "painted", std::string("step 2 at depth 0 ") + time,
                                     "tick skipped", "timer on"});
  }
  expected.insert(expected.end(),
                  {"timer off", "painted", "step 1 at depth 0 15:00:00", "tick skipped",
                   "timer off", "painted", "step 1 at depth 1 15:00:00", "tick skipped",
                   "painted", "step 2 at depth 1 15:00:00", "tick skipped",
                   "nested run left the clock off, busy 0", "timer on"});
  EXPECT_EQ(logged.log, expected);
  EXPECT_TRUE(logged.clockTimer);
  EXPECT_EQ(m.clock.redrawBusy, 0);
  EXPECT_EQ(logged.panel(3, 5), "Saturday   03/16/2024") << "the nested run's second place";
}

// Which search tests run at which place.
TEST_F(CycleReentryTest, SearchTestsRunWhereTheSearchIsSwitchedOn) {
  const struct {
    std::int16_t molad, moon;
    double cell0, cell11;
    std::int16_t candidatePlace;
    std::vector<std::string> steps;
  } cases[] = {
      {-1, 0, 1.0, 1.0, 0, {"molad 1"}},
      {-1, 0, 0.0, 1.0, 0, {"molad 1", "molad 2"}},
      {0, -1, 1.0, 1.0, 0, {"moon 1"}},
      {0, -1, 1.0, 1.0, 1, {"moon 2"}},
      {0, -1, 0.0, 1.0, 0, {}},
      {0, -1, 1.0, 0.0, 1, {}},
      {-1, -1, 0.0, 1.0, 1, {"molad 1", "molad 2", "moon 2"}},
  };
  std::vector<std::string> steps;
  cycleHooks().moladSearchStep = [&](std::int16_t place, const PlaceTest&) {
    steps.push_back("molad " + std::to_string(place));
    return false;
  };
  cycleHooks().moonSearchStep = [&](std::int16_t place, const PlaceTest&) {
    steps.push_back("moon " + std::to_string(place));
    return false;
  };
  ProgramState& m = programState();
  m.searchProgress.candidates = {MoonCandidate{}, MoonCandidate{}, MoonCandidate{}};
  m.searchProgress.candidates[1].place = 1;
  for (const auto& c : cases) {
    m.windows.moladSearchRunning = c.molad;
    m.windows.moonSearchRunning = c.moon;
    m.searchParams.cells[0] = c.cell0;
    m.searchParams.cells[11] = c.cell11;
    m.searchProgress.candidateIndex = c.candidatePlace;  // candidates 0 and 1 are at places 0, 1
    steps.clear();
    ephemerals();
    EXPECT_EQ(steps, c.steps) << c.molad << c.moon << c.cell0 << c.cell11 << c.candidatePlace;
  }
  EXPECT_TRUE(messages->texts.empty());
}

// While a search runs with drawing off, or drawing is suppressed, nothing is painted and the
// status bars keep their texts; the search still advances.
TEST_F(CycleReentryTest, DrawingGateDuringSearches) {
  const struct {
    std::int16_t moladDisplay, suppressed;
    bool drawn;
  } cases[] = {{0, 0, false}, {1, -1, false}, {1, 0, true}};
  ProgramState& m = programState();
  m.windows.moladSearchRunning = -1;
  m.searchParams.cells[0] = 1.0;
  int steps = 0;
  cycleHooks().moladSearchStep = [&](std::int16_t, const PlaceTest&) { return ++steps, false; };
  for (const auto& c : cases) {
    m.prefs.moladDisplay = c.moladDisplay;
    m.searchProgress.displaySuppressed = c.suppressed;
    logged.statusBar(1).setPanelText(2, "kept");
    logged.paintings = 0;
    steps = 0;
    ephemerals();
    EXPECT_EQ(logged.paintings, c.drawn ? 2 : 0);
    EXPECT_EQ(logged.panel(1, 2) == "kept", !c.drawn);
    EXPECT_EQ(steps, 1) << "the first place's switch is on: one test per run";
  }
}

// An error while no search runs is shown once; the clock stays stopped and the busy flag
// raised, so a running clock does not repeat it, until a run completes.
TEST_F(CycleReentryTest, ErrorWithoutASearchIsShownOnceAndStopsTheClock) {
  ProgramState& m = programState();
  m.instant.displayedDate = "13/45/2024";
  logged.clockTimer = true;
  ephemerals();
  EXPECT_EQ(messages->texts, std::vector<std::string>{
                                 "Error 13 (Type mismatch) in procedure ephemerals of Module "
                                 "Module1"});
  EXPECT_FALSE(logged.clockTimer);
  EXPECT_EQ(m.clock.redrawBusy, -1);
  Tick();
  EXPECT_EQ(logged.log.back(), "tick skipped");

  m.instant.displayedDate = "03/15/2024";
  ephemerals();  // a handler's run
  EXPECT_EQ(m.clock.redrawBusy, 0);
  EXPECT_FALSE(logged.clockTimer) << "a run started with the clock stopped leaves it stopped";
  EXPECT_EQ(messages->texts.size(), 1u);
}

// An error while a search runs stops the search; its StopandTidy redraws through a nested
// run, then the search window is brought up.
TEST_F(CycleReentryTest, ErrorDuringASearchStopsItAndRedraws) {
  ProgramState& m = programState();
  m.windows.moonSearchRunning = -1;
  m.searchParams.cells[0] = 1.0;
  m.searchProgress.candidates = {MoonCandidate{}};
  m.searchProgress.candidateIndex = 3;  // past the candidates
  std::vector<std::string> calls;
  cycleHooks().stopAndTidy = [&] {
    calls.push_back("StopandTidy");
    m.windows.moonSearchRunning = 0;
    logged.setClockTimerEnabled(false);
    ephemerals();
  };
  cycleHooks().bringSearchWindowToFront = [&] { calls.push_back("front"); };
  logged.clockTimer = true;
  ephemerals();
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{
                "Error 9 (Subscript out of range) in procedure ephemerals of Module Module1"});
  EXPECT_EQ(calls, (std::vector<std::string>{"StopandTidy", "front"}));
  EXPECT_EQ(m.clock.redrawBusy, 0) << "cleared by the nested run";
  EXPECT_FALSE(logged.clockTimer);
}

// A SunMoon result that is not complete is neither painted nor written, and is reported once.
TEST_F(CycleReentryTest, IncompleteSunMoonResultIsNotShown) {
  ProgramState& m = programState();
  m.place1.latitude = NAN;
  logged.statusBar(1).setPanelText(2, "kept");
  ephemerals();
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{"Error 6 (Overflow) in procedure ephemerals of Module Module1"});
  EXPECT_EQ(logged.paintings, 0);
  EXPECT_EQ(logged.panel(1, 2), "kept");
}

}  // namespace
}  // namespace bq
