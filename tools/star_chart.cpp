// Draws the constellation catalogue of a program folder (the shipped one by default) as a
// flat chart, right ascension growing to the left as on a sky chart, declination -70 to +70
// degrees, through the sky canvas and offscreen, and saves it as a PNG for a person to check.
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "engine/constellation_files.h"
#include "platform/twips_canvas.h"

namespace {

constexpr int kWidth = 2400, kHeight = 1000;  // pixels
constexpr double kTopDeclination = 70, kDeclinationSpan = 140;

// Maps right ascension in hours to twips across the chart: 0 h lands on the right edge, 12 h at
// half the width and 24 h at the left edge.
double ChartX(double hours) { return (24 - hours) / 24 * kWidth * bq::kTwipsPerPixel; }
// Maps declination to twips down the chart: +70 gives 0 (top), 0 gives half the height and -70 the
// full height.
double ChartY(double degrees) {
  return (kTopDeclination - degrees) / kDeclinationSpan * kHeight * bq::kTwipsPerPixel;
}

// Linear search of the zodiac abbreviation list, comparing the abbreviation as a string_view.
bool IsZodiac(const std::string& abbrev) {
  return std::find(bq::kZodiacAbbreviations.begin(), bq::kZodiacAbbreviations.end(),
                   std::string_view(abbrev)) != bq::kZodiacAbbreviations.end();
}

void DrawChart(bq::TwipsCanvas& canvas) {
  const QColor grid(0, 128, 0), zodiac(183, 176, 242), other(100, 90, 192);
  canvas.setTextColour(grid);
  // Twelve meridians, one every two hours, each labelled just right of the line near the top edge.
  for (int hour = 0; hour < 24; hour += 2) {
    canvas.drawLine(ChartX(hour), 0, ChartX(hour), canvas.heightTwips(), grid);
    canvas.drawText(ChartX(hour) + 60, ChartY(kTopDeclination) + 30, QString("%1h").arg(hour));
  }
  // Parallels at -60, -30, 0, 30 and 60 degrees, labelled at the left edge.
  for (int dec = -60; dec <= 60; dec += 30) {
    canvas.drawLine(0, ChartY(dec), canvas.widthTwips(), ChartY(dec), grid);
    canvas.drawText(60, ChartY(dec) + 30, QString("%1").arg(dec));
  }
  const auto& c = bq::programState().constellations;
  // Each segment holds start RA, start declination, end RA and end declination; the abbreviation
  // list must have an entry for every segment index.
  for (std::size_t i = 0; i < c.constellationLines.size(); ++i) {
    const auto& s = c.constellationLines[i];
    const double x1 = ChartX(s[0]), x2 = ChartX(s[2]);
    // For example, 23.5 h to 0.5 h maps about 0.96 of the width apart, so it is skipped instead of
    // being drawn across the whole chart.
    if (std::abs(x2 - x1) > canvas.widthTwips() / 2.0) continue;  // crosses 0 hours
    canvas.drawLine(x1, ChartY(s[1]), x2, ChartY(s[3]),
                    IsZodiac(c.constellationLineAbbrevs[i]) ? zodiac : other);
  }
  canvas.setTextColour(QColor(255, 255, 192));
  canvas.setFontItalic(true);
  // Label positions must cover every name index; at() throws if the Hebrew name list is shorter.
  for (std::size_t i = 0; i < c.constellationNames.size(); ++i) {
    const auto& p = c.constellationLabelPositions[i];
    const QString label = QString::fromStdString(c.constellationNames[i]) + " / " +
                          QString::fromStdString(c.constellationNamesHebrew.at(i));
    canvas.drawText(ChartX(p[0]) + 100, ChartY(p[1]) - 300, label);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: star_chart OUT.png [program folder]\n");
    return 2;
  }
  // Must run before QGuiApplication is built; a platform already chosen in the environment is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bq::SetProgramFolder(argc > 2 ? argv[2] : BQ_SOURCE_DATA_DIR "/program");
  try {
    // Reads from the folder set just above.
    bq::OpenConstData();
  } catch (const bq::ProgramError& e) {
    std::fprintf(stderr, "constellation files: error %d (%s)\n", e.number(), e.what());
    return 1;
  }
  // Loading can finish without an exception yet find no constellation data.
  if (bq::programState().constellations.constellationDataLoaded == 0) {
    std::fprintf(stderr, "constellation files missing in %s\n", bq::ProgramFolder().c_str());
    return 1;
  }
  bq::TwipsCanvas canvas(QSize(kWidth, kHeight));
  DrawChart(canvas);
  // Exit code 0 only if the PNG was written.
  return canvas.image().save(argv[1]) ? 0 : 1;
}
