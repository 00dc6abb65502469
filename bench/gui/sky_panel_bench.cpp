// Painting one sky pane of 1920 by 540 pixels at night with the grid, both daily paths, the
// shipped constellation figures and names, and seven planets in view: the work of one place
// at every clock tick. The goal is below 3 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "common/program_state.h"
#include "common/program_folder.h"
#include "engine/constellation_files.h"
#include "platform/twips_canvas.h"
#include "sky/sky_panel.h"
#include "support/sky_scene.h"

namespace {

// A night over the default place at the first-run zoom of 20% (128 by 36 degrees), looking
// south at the ecliptic (sidereal time 20 h puts Scorpius to Aquarius in view), with the sun's
// and the moon's paths and the seven planets crossing the pane.
void SetUpNight(bq::SkyPanelInputs& in) {
  bq::SetProgramFolder(BQ_SOURCE_DATA_DIR "/program");
  bq::OpenConstData();
  bq::ProgramState& m = bq::programState();
  m.instant.displayedYear = 2024;
  bq::test::LayOutPanes(QSize(1920, 1080), 0.2, true, 0);  // two panes of 540 pixels
  m.menuChecks.gridLines1 = m.menuChecks.ephemerels = -1;
  bq::test::FixView(1, 180, 5);
  m.prefs.showMazzolos = -1;
  for (int i = 0; i <= 2879; ++i) {
    const double a = 90 + i * 0.0625, rise = std::sin((a - 90) * 0.017453292519943278);
    m.dailyPaths[0].sunPathPoints.push_back({a, 30 * rise});
    m.dailyPaths[0].moonPathPoints.push_back({a, 25 * rise + 5});
  }
  for (int p = 0; p < bq::kPlanetRows; ++p) {
    m.bodies.bodyNames[p] = std::string(bq::planetNames[p]);
    m.bodies.bodyAzimuths[p] = 130 + 15 * p;
    m.bodies.bodyAltitudes[p] = 10 + 4 * p;
    m.bodies.planetMeanDiameters[p] = 10;
    m.bodies.planetMagnitudes[p] = p - 4;
    m.bodies.planetRowValid[p] = -1;
  }
  in.sunAltitude = -12, in.sunAzimuth = 290;
  in.moonAltitude = 25, in.moonAzimuth = 200;
  in.laterMoonAltitude = 24.5, in.laterMoonAzimuth = 202;
  in.siderealTime = 20;
  in.dayOfYear = 70, in.daysInYear = 366, in.place = 1;
}

void BM_PaintOnePane(benchmark::State& state) {
  bq::SkyPanelInputs in;
  SetUpNight(in);
  bq::TwipsCanvas canvas(QSize(1920, 1080));
  for (auto _ : state) {
    bq::SkyPanelPoints out;
    bq::Grids(canvas, in, out);
    benchmark::DoNotOptimize(out);
  }
  benchmark::DoNotOptimize(canvas.image().pixel(960, 800));
}
BENCHMARK(BM_PaintOnePane)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the cycle's benchmark makes widgets
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
