// Paints the two sky panes of the default places for one instant through the sky painting,
// offscreen, and saves them as a PNG for a person to look at: the lower pane (first place)
// follows the moon, the upper pane (second place) looks west-south-west from the horizon.
// The sun and moon discs belong to the heads-up display; here they are only outlined (sun
// yellow, moon grey) at the points the painting returns.
//
//   sky_pane OUT.png [mm/dd/yyyy [HH:mm:ss]]
//
// The default instant, 03/11/2024 18:10:00 local standard time in Jerusalem, is the evening
// after the new moon of March 10, 2024, with the young crescent in Pisces.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "common/angles.h"
#include "common/date_texts.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "engine/constellation_files.h"
#include "engine/planet_apparent.h"
#include "engine/sun_moon.h"
#include "platform/twips_canvas.h"
#include "sky/sky_panel.h"
#include "support/sky_scene.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;  // pixels
constexpr double kZoom = 0.4;

// Sun, moon and planets for one place, and the painting of its pane.
void PaintPlace(bq::TwipsCanvas& canvas, int place, double dayNumber, std::int16_t dayOfYear) {
  bq::ProgramState& m = bq::programState();
  const bq::PlaceRecord& p = place == 1 ? m.place1 : m.place2;
  bq::ObserverInstant at{m.instant.displayedHours, dayNumber, p.timeZone, p.longitude,
                         p.latitude, p.height};
  bq::SunMoonResult now, later;
  if (!bq::SunMoon(at, now, 0)) return;
  at.clockHours += 0.25;
  at.dayNumber += 0.25 / 24;
  if (!bq::SunMoon(at, later, -1)) return;
  bq::ephemPlanets(now, dayNumber, p.latitude);

  bq::SkyPanelInputs in;
  in.sunAltitude = now.sunAltitude, in.sunAzimuth = now.sunAzimuth;
  in.moonAltitude = now.moonAltitude, in.moonAzimuth = now.moonAzimuth;
  in.laterMoonAltitude = later.moonAltitude, in.laterMoonAzimuth = later.moonAzimuth;
  in.siderealTime = now.siderealTime;
  in.dayOfYear = dayOfYear;
  in.daysInYear = m.instant.displayedYearDays;
  in.place = static_cast<std::int16_t>(place);
  bq::SkyPanelPoints points;
  bq::Grids(canvas, in, points);

  canvas.setFillStyle(bq::FillStyle::Transparent);
  const double sunRadius = m.panes.sunRadiusTwips;
  if (!points.sunOutside) canvas.drawCircle(points.sunX, points.sunY, sunRadius, Qt::yellow);
  if (!points.moonOutside) {
    canvas.drawCircle(points.moonX, points.moonY,
                      sunRadius * now.moonDiameter / now.sunDiameter, Qt::lightGray);
  }
  std::printf("place %d: sun az %.2f alt %.2f, moon az %.2f alt %.2f (RA %.3f h, Dec %.2f), "
              "elongation %.1f, sidereal time %.3f h\n",
              place, now.sunAzimuth, now.sunAltitude, now.moonAzimuth, now.moonAltitude,
              now.moonRightAscension / 15, now.moonDeclination, now.elongation,
              now.siderealTime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sky_pane OUT.png [mm/dd/yyyy [HH:mm:ss]]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bq::SetProgramFolder(BQ_SOURCE_DATA_DIR "/program");
  bq::ProgramState& m = bq::programState();
  try {
    bq::OpenConstData();
    bq::InitializeConstants();
    m.instant.displayedDate = argc > 2 ? argv[2] : "03/11/2024";
    m.instant.displayedTime = argc > 3 ? argv[3] : "18:10:00";
    double dayNumber = 0;
    std::int16_t dayOfYear = 0;
    bq::DaysSinceJ2000Text(m.instant.displayedDate, m.instant.displayedTime,
                           m.place1.timeZone, dayNumber, dayOfYear);
    m.instant.displayedHours = bq::ReadTimeText(m.instant.displayedTime).decimalHours();
    m.instant.displayedYear = static_cast<std::int16_t>(
        bq::ReadDateText(m.instant.displayedDate).year);
    m.instant.displayedYearDays = bq::DaysInYear(m.instant.displayedYear);

    bq::test::LayOutPanes(QSize(kWidth, kHeight), kZoom, true);
    m.menuChecks.gridLines1 = m.menuChecks.gridLines2 = -1;
    m.views[0].fixedOnMoon = -1;  // the lower pane follows the moon
    bq::test::FixView(2, 250, -2);
    bq::TwipsCanvas canvas(QSize(kWidth, kHeight));
    PaintPlace(canvas, 1, dayNumber, dayOfYear);
    PaintPlace(canvas, 2, dayNumber, dayOfYear);
    return canvas.image().save(argv[1]) ? 0 : 1;
  } catch (const bq::ProgramError& e) {
    std::fprintf(stderr, "error %d (%s)\n", e.number(), e.what());
    return 1;
  }
}
