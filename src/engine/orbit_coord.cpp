#include "engine/orbit_coord.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/astro_constants.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/parallel_chunks.h"
#include "common/program_state.h"
#include "engine/sun_moon.h"

namespace bq {
namespace {

constexpr double kStepHours = 30.0 / 3600;  // one sample every 30 seconds
constexpr double kSunSemidiameter = 0.266563888888888878;  // degrees

std::function<void()>& RiseSetTimesHook() {
  static std::function<void()> hook;
  return hook;
}

// A rise or a set being looked for: armed by a sample on the near side of the threshold,
// found at the first crossing after it.
struct Crossing {
  bool armed = false;
  bool found = false;
  double hours = 0;     // the remembered sample
  double altitude = 0;  // its altitude, degrees
};

// One body's search over a run.
struct BodySearch {
  Crossing rise, set;
  bool risingSeen = false;  // a rising sample since the last transit; none at midnight
};

// Hours at which altitude + k reaches 0 between the remembered sample and (h, a).
double CrossingTime(const Crossing& c, double h, double a, double k) {
  return c.hours + (h - c.hours) / (a - c.altitude) * (-c.altitude - k);
}

// The event step for sample i at clock hours h: a is the body's altitude, previous the one
// of sample i - 1, k its threshold (degrees). Writes what it finds into the three times.
void EventStep(BodySearch& s, int i, double h, double a, double previous, double k,
               double& rise, double& set, double& transit) {
  if (a > previous) {
    if (!s.rise.found && a + k < 0) s.rise = {true, false, h, a};
    if (s.rise.armed && !s.rise.found && a + k >= 0) {
      s.rise.found = true;
      rise = CrossingTime(s.rise, h, a, k);
    }
    s.risingSeen = true;
  } else if (a < previous) {
    if (!s.set.found && a + k > 0) s.set = {true, false, h, a};
    // A transit is a turn from rising to falling: a day that begins falling has none then.
    if (s.risingSeen) {
      transit = (i - 0.5) * kStepHours;
      s.risingSeen = false;
    }
    if (s.set.armed && !s.set.found && a + k <= 0) {
      s.set.found = true;
      set = CrossingTime(s.set, h, a, k);
    }
  }
}

// One sample of a run, as SunMoon left it.
struct Sample {
  PathPoint sun, moon;
  double moonDiameter = 0;
  bool complete = false;              // SunMoon filled every field
  std::vector<std::string> reports;  // what SunMoon reported on the way, to be shown
};

// SunMoon (detail off) at the samples [begin, end) of the day that starts at day count
// `midnight`, into `samples`; stops at the first sample that is not complete, as a run does.
// Safe on several threads at once over different ranges: SunMoon keeps no state shared
// between threads and its reports are held for the user-interface thread.
void ComputeSamples(const PlaceRecord& where, double midnight, int begin, int end,
                    std::vector<Sample>& samples) {
  HeldErrorReports held;
  ObserverInstant in;
  in.timeZone = where.timeZone;
  in.longitude = where.longitude;
  in.latitude = where.latitude;
  in.height = where.height;
  SunMoonResult r;
  for (int i = begin; i < end; ++i) {
    const double h = i * kStepHours;
    in.clockHours = h;
    in.dayNumber = midnight + h / 24;
    Sample& sample = samples[static_cast<std::size_t>(i)];
    sample.complete = SunMoon(in, r, -1);
    sample.reports = held.take();
    sample.sun = {r.sunAzimuth, r.sunAltitude};
    sample.moon = {r.moonAzimuth, r.moonAltitude};
    sample.moonDiameter = r.moonDiameter;
    if (!sample.complete) return;
  }
}

void SamplePaths(std::int16_t place) {
  ProgramState& m = programState();
  DailyPaths& paths = m.dailyPaths[place - 1];
  DailyEvents& events = m.dailyEvents[place - 1];
  const PlaceRecord& where = m.place(place - 1);
  events = DailyEvents{};
  paths.sunPathPoints.clear();
  paths.moonPathPoints.clear();

  const std::int16_t method = m.prefs.calcMethod;
  if (method != 0 && method != 1 && method != 4 && method != 5)
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  std::int16_t yearLength = 0, year = 0;
  double midnight = 0;  // days from J2000.0 at the place's local midnight
  DaysSinceJ2000(0, where.timeZone, paths.pathDate, yearLength, midnight, year);
  if (method == 1) midnight += 1.5;

  // The samples are independent of each other: they are computed side by side, then taken
  // in order as one loop would, so the paths, the events and the messages are the same.
  // Ranges of 60 samples (some 0.1 ms) keep the threads evenly busy.
  const int count = pathLastIndex + 1;
  std::vector<Sample> samples(static_cast<std::size_t>(count));
  ForEachChunk(count, count / 60, [&](int begin, int end) {
    ComputeSamples(where, midnight, begin, end, samples);
  });

  const bool searchEvents = m.windows.orreryWindowOpen != 0 || m.windows.timeDateWindowOpen != 0;
  BodySearch sun, moon;
  paths.sunPathPoints.reserve(samples.size());
  paths.moonPathPoints.reserve(samples.size());
  for (int i = 0; i < count; ++i) {
    const Sample& sample = samples[static_cast<std::size_t>(i)];
    ShowHeldReports(sample.reports);
    if (!sample.complete) throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
    paths.sunPathPoints.push_back(sample.sun);
    paths.moonPathPoints.push_back(sample.moon);
    if (i > 0 && searchEvents) {
      const double h = i * kStepHours;
      EventStep(sun, i, h, sample.sun.altitude, paths.sunPathPoints[i - 1].altitude,
                kSunSemidiameter, events.sunrise, events.sunset, events.sunTransit);
      EventStep(moon, i, h, sample.moon.altitude, paths.moonPathPoints[i - 1].altitude,
                sample.moonDiameter / 2, events.moonrise, events.moonset, events.moonTransit);
    }
  }
}

}  // namespace

void OrbitCoord(std::int16_t place) {
  ProgramState& m = programState();
  try {
    if (place != 1 && place != 2)
      throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
    if (m.dailyPaths[place - 1].pathDate.empty()) return;
    SamplePaths(place);
  } catch (const ProgramError& e) {
    ReportError(e, "OrbitCoord", Owner::Module, "Module1");
    return;
  }
  if (m.windows.timeDateWindowOpen != 0 && m.windows.moladSearchRunning == 0 &&
      m.windows.moonSearchRunning == 0 && RiseSetTimesHook())
    RiseSetTimesHook()();
}

void SetRiseSetTimesHook(std::function<void()> hook) { RiseSetTimesHook() = std::move(hook); }

}  // namespace bq
