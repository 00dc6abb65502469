#include "sky/recompute_cycle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/sun_moon.h"
#include "sky/cycle_fixture.h"
#include "support/independent_sun.h"

namespace bq {
namespace {

constexpr double kSecond = 1.0 / 3600;       // hours or degrees
constexpr double kShownDecimals = 0.005001;  // texts rounded to two decimals
constexpr double kMinute = 1.0 / 60;

// The number between `prefix` and `suffix` of a status text; fails the test when the text
// has another form.
double NumberIn(const std::string& text, const std::string& prefix, const std::string& suffix) {
  const bool framed = text.size() > prefix.size() + suffix.size() &&
                      text.compare(0, prefix.size(), prefix) == 0 &&
                      text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
  EXPECT_TRUE(framed) << text;
  if (!framed) return NAN;
  double value = NAN;
  const char* first = text.data() + prefix.size();
  const char* last = text.data() + text.size() - suffix.size();
  const auto result = std::from_chars(first, last, value);
  EXPECT_EQ(result.ptr, last) << text;
  return value;
}

// "[-]hh:mm:ss" after `prefix` as hours or degrees.
double SexagesimalIn(const std::string& text, const std::string& prefix,
                     const std::string& suffix = "") {
  const std::string body = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
  int d = 0, m = 0, s = 0;
  const bool negative = !body.empty() && body[0] == '-';
  EXPECT_EQ(std::sscanf(body.c_str() + (negative ? 1 : 0), "%d:%d:%d", &d, &m, &s), 3) << text;
  const double value = d + m / 60.0 + s / 3600.0;
  return negative ? -value : value;
}

// Local mean sidereal time in hours (Meeus, "Astronomical Algorithms", eq. 12.4).
double MeeusLocalSiderealTime(double jd, double longitude) {
  const double t = (jd - 2451545.0) / 36525;
  const double degrees = 280.46061837 + 360.98564736629 * (jd - 2451545.0) +
                         0.000387933 * t * t - t * t * t / 38710000 + longitude;
  return std::fmod(std::fmod(degrees, 360) + 360, 360) / 15;
}

// Hours apart on the 24-hour circle.
double ClockDifference(double a, double b) { return std::remainder(a - b, 24.0); }

class RecomputeCycleTest : public test::CycleTest {
 protected:
  // SunMoon as the test calls it itself: the place's own clock and zone, the day count from
  // the Julian day of the instant in UT.
  SunMoonResult OwnSunMoon(const PlaceRecord& place, double localHours, double jd) {
    ObserverInstant in;
    in.clockHours = localHours;
    in.dayNumber = jd - 2451545.0 + (programState().prefs.calcMethod == 1 ? 1.5 : 0);
    in.timeZone = place.timeZone;
    in.longitude = place.longitude;
    in.latitude = place.latitude;
    in.height = place.height;
    SunMoonResult r;
    EXPECT_TRUE(SunMoon(in, r, 0));
    return r;
  }
};

// Both places at 03/15/2024 12:00:00 in zone 2 (10:00 UT; New York at 05:00), by every
// method: the second place's values come from the reuse calls of methods 0 and 1.
TEST_F(RecomputeCycleTest, StatusBarsOfBothPlacesAgreeWithValuesComputedApart) {
  const double jd = test::JulianDay0h(2024, 3, 15) + 10.0 / 24;
  struct Place {
    int sunBar, moonBar;
    const PlaceRecord* place;
    double localHours;
    const char* time;
  };
  for (std::int16_t method : {0, 1, 4, 5}) {
    SCOPED_TRACE(method);
    programState().prefs.calcMethod = method;
    ephemerals();
    EXPECT_EQ(surface.paintings, 2);
    surface.paintings = 0;
    for (const Place& p : {Place{1, 2, &programState().place1, 12, "time: 12:00:00"},
                           Place{4, 3, &programState().place2, 5, "time: 05:00:00"}}) {
      SCOPED_TRACE(p.sunBar);
      const SunMoonResult own = OwnSunMoon(*p.place, p.localHours, jd);
      EXPECT_NEAR(NumberIn(surface.panel(p.sunBar, 2), "Alt. sun = ", " deg."), own.sunAltitude,
                  kShownDecimals);
      EXPECT_NEAR(NumberIn(surface.panel(p.sunBar, 1), "Azi. sun = ", " deg."), own.sunAzimuth,
                  kShownDecimals);
      EXPECT_NEAR(SexagesimalIn(surface.panel(p.sunBar, 4), "Decl. sun = ", " dms."),
                  own.sunDeclination, kSecond);
      EXPECT_NEAR(NumberIn(surface.panel(p.moonBar, 2), "Alt moon = ", " deg."),
                  own.moonAltitude, kShownDecimals);
      EXPECT_NEAR(NumberIn(surface.panel(p.sunBar, 5), "Lunar phase = ", ""),
                  own.illuminatedFraction, 0.00005001);
      EXPECT_EQ(surface.panel(p.moonBar, 5), "Friday   03/15/2024");
      EXPECT_EQ(surface.panel(p.moonBar, 6), p.time);
      const double st = SexagesimalIn(surface.panel(p.moonBar, 7), "ST: ");
      EXPECT_NEAR(ClockDifference(st, MeeusLocalSiderealTime(jd, p.place->longitude)), 0,
                  3 * kSecond);
    }
  }
  // An outside check of the sun's altitude at the first place (refraction at 50 degrees is
  // under a minute of arc).
  const double alt = NumberIn(surface.panel(1, 2), "Alt. sun = ", " deg.");
  const PlaceRecord& p1 = programState().place1;
  EXPECT_NEAR(alt, test::IndependentSun(jd, p1.latitude, p1.longitude).altitude, 0.03);
  EXPECT_TRUE(messages->texts.empty());
}

// The second place's date and time in its own zone, across midnight either way, and the
// daylight-saving shift of the status texts; the pickers always get the standard time.
TEST_F(RecomputeCycleTest, DatesAndTimesOfEachPlace) {
  const struct {
    float zone1;
    const char* time;
    float zone2;
    bool dst;
    const char *date1Text, *time1Text, *date2Text, *time2Text, *pathDate2;
  } cases[] = {
      {2, "22:30:00", 5, false, "Friday   03/15/2024", "time: 22:30:00", "Saturday   03/16/2024",
       "time: 01:30:00", "03/16/2024"},
      {2, "23:30:00", 2, true, "Saturday   03/16/2024", "time: 00:30:00",
       "Saturday   03/16/2024", "time: 00:30:00", "03/15/2024"},
      {2, "01:00:00", -5, false, "Friday   03/15/2024", "time: 01:00:00",
       "Thursday   03/14/2024", "time: 18:00:00", "03/14/2024"},
      {-3.5f, "20:45:00", 5.75f, true, "Friday   03/15/2024", "time: 21:45:00",
       "Saturday   03/16/2024", "time: 07:00:00", "03/16/2024"},
  };
  std::vector<std::string> pickers;
  cycleHooks().setPickers = [&](const std::string& date, const std::string& time) {
    pickers = {date, time};
  };
  ProgramState& m = programState();
  m.windows.timeDateWindowOpen = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    m.place1.timeZone = c.zone1;
    m.place2.timeZone = c.zone2;
    m.instant.displayedTime = c.time;
    m.prefs.dstFlag = c.dst;
    m.dailyPaths[0].pathDate = m.dailyPaths[1].pathDate = "";
    ephemerals();
    EXPECT_EQ(surface.panel(2, 5), c.date1Text);
    EXPECT_EQ(surface.panel(2, 6), c.time1Text);
    EXPECT_EQ(surface.panel(3, 5), c.date2Text);
    EXPECT_EQ(surface.panel(3, 6), c.time2Text);
    EXPECT_EQ(m.dailyPaths[0].pathDate, "03/15/2024");
    EXPECT_EQ(m.dailyPaths[1].pathDate, c.pathDate2) << "paths in the place's own date";
    EXPECT_EQ(pickers, (std::vector<std::string>{"03/15/2024", c.time}));
  }
  EXPECT_TRUE(messages->texts.empty());
}

// The second place's sun and moon are those of the first place's instant, whatever the
// zones: checked against the test's own call in the second place's clock.
TEST_F(RecomputeCycleTest, SecondPlaceAcrossMidnightIsComputedForTheSameInstant) {
  ProgramState& m = programState();
  m.instant.displayedTime = "22:30:00";
  m.place2 = PlaceRecord{"Tashkent", 69.24, 41.3, 455, 5.0f, 0};
  const double jd = test::JulianDay0h(2024, 3, 15) + 20.5 / 24;
  for (std::int16_t method : {0, 1, 4, 5}) {
    m.prefs.calcMethod = method;
    ephemerals();
    const SunMoonResult own = OwnSunMoon(m.place2, 1.5, jd);
    EXPECT_NEAR(NumberIn(surface.panel(4, 2), "Alt. sun = ", " deg."), own.sunAltitude,
                kShownDecimals) << method;
    EXPECT_NEAR(NumberIn(surface.panel(3, 1), "Azi. moon = ", " deg."), own.moonAzimuth,
                kShownDecimals) << method;
  }
}

TEST_F(RecomputeCycleTest, RunLeavesTheClockAsItFoundItAndGuardsWhileItRuns) {
  ProgramState& m = programState();
  m.windows.timeDateWindowOpen = -1;
  bool timerDuring = true;
  std::int16_t busyDuring = 0;
  cycleHooks().setPickers = [&](const std::string&, const std::string&) {
    timerDuring = surface.clockTimer;
    busyDuring = m.clock.redrawBusy;
  };
  for (bool enabled : {true, false}) {
    surface.clockTimer = enabled;
    ephemerals();
    EXPECT_EQ(surface.clockTimer, enabled);
    EXPECT_FALSE(timerDuring);
    EXPECT_EQ(busyDuring, -1);
    EXPECT_EQ(m.clock.redrawBusy, 0);
  }
}

TEST_F(RecomputeCycleTest, DisplayedTimeIsRewrittenWithTwoDigitFields) {
  programState().instant.displayedTime = "9:5:0";
  ephemerals();
  EXPECT_EQ(programState().instant.displayedTime, "09:05:00");
  EXPECT_DOUBLE_EQ(programState().instant.displayedHours, 9 + 5.0 / 60);
  EXPECT_EQ(programState().instant.displayedYear, 2024);
  EXPECT_EQ(programState().instant.displayedYearDays, 366);
}

// The daily paths are sampled only on a new date, only when shown or needed by the time and
// date window, and never while the main window is minimized.
TEST_F(RecomputeCycleTest, DailyPathsOnlyWhenDue) {
  const struct {
    std::int16_t orbits, timeDateWindow;
    bool minimized;
    bool sampled;
  } cases[] = {
      {-1, 0, false, true}, {0, -1, false, true}, {0, 0, false, false},
      {-1, -1, true, false},
  };
  ProgramState& m = programState();
  m.menuChecks.splitScreen = 0;
  for (const auto& c : cases) {
    m.menuChecks.ephemerels = c.orbits;
    m.windows.timeDateWindowOpen = c.timeDateWindow;
    surface.isMinimized = c.minimized;
    m.dailyPaths[0] = DailyPaths{"03/14/2024", {}, {}};
    ephemerals();
    EXPECT_EQ(m.dailyPaths[0].pathDate, c.sampled ? "03/15/2024" : "03/14/2024");
    EXPECT_EQ(m.dailyPaths[0].sunPathPoints.size(), c.sampled ? 2880u : 0u);
  }
  // A new time on the same date does not sample again.
  m.menuChecks.ephemerels = -1;
  surface.isMinimized = false;
  ephemerals();
  m.dailyPaths[0].sunPathPoints.clear();
  m.instant.displayedTime = "18:00:00";
  ephemerals();
  EXPECT_TRUE(m.dailyPaths[0].sunPathPoints.empty());
}

// A search that runs with drawing off moves the date on nearly every tick: the daily paths
// wait (their path date stays behind) and are sampled by the first run that draws. The
// orrery still gets the sun's transit of the new date meanwhile.
TEST_F(RecomputeCycleTest, DailyPathsWaitForTheFirstDrawnRunOfASearch) {
  const struct {
    std::int16_t moladSearch, moonSearch, moladDisplay, suppressed;
    bool sampled;
  } cases[] = {
      {-1, 0, 0, 0, false}, {0, -1, 0, 0, false}, {-1, 0, 1, -1, false}, {0, -1, 1, -1, false},
      {-1, 0, 1, 0, true},  {0, -1, 1, 0, true},  {0, 0, 0, 0, true},
  };
  ProgramState& m = programState();
  m.menuChecks.ephemerels = -1;
  m.menuChecks.splitScreen = -1;
  m.windows.orreryWindowOpen = -1;
  for (const auto& c : cases) {
    m.windows.moladSearchRunning = c.moladSearch;
    m.windows.moonSearchRunning = c.moonSearch;
    m.prefs.moladDisplay = c.moladDisplay;
    m.searchProgress.displaySuppressed = c.suppressed;
    for (DailyPaths& paths : m.dailyPaths) paths = DailyPaths{"03/14/2024", {}, {}};
    m.dailyEvents[0].sunTransit = 0;
    ephemerals();
    for (const DailyPaths& paths : m.dailyPaths) {
      EXPECT_EQ(paths.pathDate, c.sampled ? "03/15/2024" : "03/14/2024")
          << c.moladSearch << c.moonSearch << c.moladDisplay << c.suppressed;
      EXPECT_EQ(paths.sunPathPoints.size(), c.sampled ? 2880u : 0u);
    }
    EXPECT_GT(m.dailyEvents[0].sunTransit, 11) << "the transit of 03/15/2024 at either road";
  }
  // Later dates of the search leave the paths waiting; the first drawn run samples both
  // places for the date it shows.
  m.windows.moladSearchRunning = -1;
  m.prefs.moladDisplay = 0;
  for (const char* date : {"03/16/2024", "03/17/2024"}) {
    m.instant.displayedDate = date;
    ephemerals();
    EXPECT_EQ(m.dailyPaths[0].pathDate, "03/15/2024") << date;
  }
  m.prefs.moladDisplay = 1;
  ephemerals();
  EXPECT_EQ(m.dailyPaths[0].pathDate, "03/17/2024");
  EXPECT_EQ(m.dailyPaths[1].pathDate, "03/17/2024");
  EXPECT_EQ(m.dailyPaths[1].moonPathPoints.size(), 2880u);
  EXPECT_TRUE(messages->texts.empty());
}

// With the paths off and the orrery open, every run on a new date looks up the sun's transit
// (rounded up to a whole minute) and hands the orrery the first place's values.
TEST_F(RecomputeCycleTest, OrreryAloneGetsTheSunsTransitOnEveryRun) {
  ProgramState& m = programState();
  m.windows.orreryWindowOpen = -1;
  m.windows.mapLoaded = m.windows.terminatorOn = -1;
  std::vector<double> orrery, terminator;
  cycleHooks().drawOrrery = [&](double a, double b, double c, double d, double e, double f) {
    orrery = {a, b, c, d, e, f};
  };
  cycleHooks().drawTerminator = [&](double h, double d) { terminator = {h, d}; };
  const PlaceRecord& p = m.place1;
  const double jd0 = test::JulianDay0h(2024, 3, 15);
  const double transit = test::MaximumOf(
      [&](double h) {
        return test::IndependentSun(jd0 + (h - p.timeZone) / 24, p.latitude, p.longitude).altitude;
      },
      10, 14);
  for (int run = 0; run < 2; ++run) {
    m.dailyEvents[0].sunTransit = 0;
    ephemerals();
    EXPECT_GE(m.dailyEvents[0].sunTransit, transit - 0.2 * kMinute) << run;
    EXPECT_LE(m.dailyEvents[0].sunTransit, transit + 1.2 * kMinute) << run;
    EXPECT_EQ(m.dailyPaths[0].pathDate, "") << "the paths stay due";
  }
  const SunMoonResult own = OwnSunMoon(p, 12, jd0 + 10.0 / 24);
  EXPECT_EQ(orrery, (std::vector<double>{own.moonDistance, own.sunDistance, own.sunLongitude,
                                         own.moonLongitude, own.moonLatitude, own.obliquity}));
  EXPECT_EQ(terminator, (std::vector<double>{own.sunHourAngle, own.sunDeclination}));
}

TEST_F(RecomputeCycleTest, NothingHappensWithoutASurface) {
  SetCycleSurface(nullptr);
  programState().instant.displayedTime = "9:5:0";
  ephemerals();
  EXPECT_EQ(programState().instant.displayedTime, "9:5:0");
  EXPECT_EQ(programState().clock.redrawBusy, 0);
}

}  // namespace
}  // namespace bq
