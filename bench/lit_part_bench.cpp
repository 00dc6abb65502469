#include <benchmark/benchmark.h>

#include <QColor>

#include "common/astro_constants.h"
#include "platform/twips_canvas.h"
#include "sky/lit_part.h"

// The moon's disc and its lit part on a full-screen canvas, as each place's HUD draws it on
// every run of the recompute cycle. Argument: the zoom in percent (the chords grow with it).
static void BM_MoonLitPart(benchmark::State& state) {
  const double zoom = state.range(0) / 100.0;
  const double radius = 300 * zoom;  // a moon as large as the sun
  bq::TwipsCanvas canvas(QSize(1920, 1080));
  canvas.setFillStyle(bq::FillStyle::Solid);
  canvas.setFillColour(QColor(79, 79, 79));
  for (auto _ : state) {
    canvas.drawCircle(14400, 8100, radius, QColor(79, 79, 79));
    const bq::LitPart part = bq::MoonLitPart(14400, 8100, radius, 100 * bq::kDeg, 0.3, zoom);
    bq::DrawLitPart(canvas, part);
    benchmark::DoNotOptimize(part.chords.data());
  }
  state.counters["chords"] = double(bq::MoonLitPart(0, 0, radius, 1, 0, zoom).chords.size());
}
BENCHMARK(BM_MoonLitPart)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
