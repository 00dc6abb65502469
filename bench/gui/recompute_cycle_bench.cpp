// One run of the recompute cycle for both places on a 1920 by 1080 canvas with every layer
// on: grids, daily paths, planets with the zodiac figures and names, both HUDs and discs and
// the four status bars. Goal: below 8 ms, also when the date changes and both places' daily
// paths are sampled again, as every tick of a one-day time lapse does.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPixmap>
#include <string>

#include "calendar/shift_date_time.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "engine/constants.h"
#include "engine/constellation_files.h"
#include "sky/recompute_cycle.h"
#include "support/headless_cycle_surface.h"
#include "support/sky_scene.h"

namespace {

// A March night at the first-run zoom of 20%: Jerusalem looking south, Tehran following the
// moon, the clock running.
void SetUpNight(bq::test::HeadlessCycleSurface& surface) {
  bq::SetProgramFolder(BQ_SOURCE_DATA_DIR "/program");
  bq::programState() = bq::ProgramState{};
  bq::InitializeConstants();
  bq::InitializeWeatherRegions();
  bq::OpenConstData();
  bq::ProgramState& m = bq::programState();
  m.place1.name = "Jerusalem";
  m.place2 = bq::PlaceRecord{"Tehran", 51.389, 35.6892, 1190, 3.5f, 0};
  m.instant.displayedDate = "03/15/2024";
  m.instant.displayedTime = "21:00:00";
  bq::test::LayOutPanes(QSize(1920, 1080), 0.2, true);
  bq::test::FixView(1, 180, 5);
  m.menuChecks.gridLines1 = m.menuChecks.gridLines2 = m.menuChecks.ephemerels = -1;
  m.prefs.showMazzolos = m.prefs.showMazzolosInDay = -1;
  surface.clockTimer = true;
  bq::SetCycleSurface(&surface);
  bq::ephemerals();  // samples both places' daily paths for the date
}

void BM_CycleBothPlaces(benchmark::State& state) {
  bq::test::HeadlessCycleSurface surface(QSize(1920, 1080));
  SetUpNight(surface);
  for (auto _ : state) {
    bq::programState().instant.displayedTime = "21:00:00";
    bq::ephemerals();
  }
  benchmark::DoNotOptimize(surface.canvas.image().pixel(960, 800));
  bq::SetCycleSurface(nullptr);
  state.counters["paintings"] = surface.paintings;
}
BENCHMARK(BM_CycleBothPlaces)->Unit(benchmark::kMillisecond);

// The cycle as a time lapse of one day per tick drives it: the date moves on every run, so
// both places' daily paths (2880 SunMoon each) are sampled again. Before timing, a window
// shows the canvas and is painted, as the user's program has done by then. Argument: the
// calculation method. Timed by the wall clock: the paths are sampled on several threads.
void BM_CycleDateChange(benchmark::State& state) {
  bq::test::HeadlessCycleSurface surface(QSize(1920, 1080));
  SetUpNight(surface);
  bq::programState().prefs.calcMethod = static_cast<std::int16_t>(state.range(0));
  QLabel window;
  window.setPixmap(QPixmap::fromImage(surface.canvas.image()));
  window.show();
  benchmark::DoNotOptimize(window.grab());
  bq::ProgramState& m = bq::programState();
  std::int16_t dayOfYear = 0;
  double hours = 0;
  for (auto _ : state) {
    bq::ShiftDateTime(24, m.instant.displayedDate, m.instant.displayedTime, dayOfYear, hours);
    bq::ephemerals();
  }
  benchmark::DoNotOptimize(surface.canvas.image().pixel(960, 800));
  bq::SetCycleSurface(nullptr);
  state.counters["paintings"] = surface.paintings;
}
BENCHMARK(BM_CycleDateChange)
    ->ArgName("method")
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
