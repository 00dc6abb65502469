// Constellation figures, names, poles and the followed zodiac sign, painted on the scene's
// pane. Stars stand on the meridian, where their altitude is 90 - latitude + declination.
#include "sky/constellation_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/astro_constants.h"
#include "engine/refraction.h"
#include "sky_test_scene.h"

namespace bq {
namespace {

const QColor kZodiacNight(183, 176, 242), kZodiacDay(153, 193, 54);
const QColor kOtherNight(100, 90, 192), kHighlight(252, 11, 91);
const QColor kNameNight(255, 255, 192), kNameDay(255, 0, 255);
const QColor kPoleCircle(255, 0, 0);
constexpr double kPixelTolerance = 1.5;
constexpr double kAngleTolerance = 1e-9;

class ConstellationFiguresTest : public test::SkySceneTest {
 protected:
  void SetUp() override {
    SkySceneTest::SetUp();
    programState().prefs.showMazzolos = -1;
    programState().menuChecks.gridLines1 = -1;
    // The grid is drawn in the figures' test but its colour never matches theirs.
    AddSegment("ARI", 45, 55);
    AddLabel("Aries", "T'leh", 50);
  }
  // A figure segment on the meridian between two altitudes (degrees).
  static void AddSegment(const char* abbreviation, double fromAltitude, double toAltitude) {
    ConstellationCatalogue& c = programState().constellations;
    c.constellationDataLoaded = -1;
    c.constellationLines.push_back({float(kMeridianRa), float(DeclinationAt(fromAltitude)),
                                    float(kMeridianRa), float(DeclinationAt(toAltitude))});
    c.constellationLineAbbrevs.push_back(abbreviation);
  }
  static void AddLabel(const char* name, const char* hebrew, double altitude) {
    ConstellationCatalogue& c = programState().constellations;
    c.constellationLabelPositions.push_back(
        {float(kMeridianRa), float(DeclinationAt(altitude))});
    c.constellationNames.push_back(name);
    c.constellationNamesHebrew.push_back(hebrew);
  }
  void FollowAries() {
    PlaceView& v = programState().views[0];
    v.fixedOnMoon = v.fixedOnSun = 0;
    v.followsBody = -1;
    v.bodyIndex = 8;
    programState().bodies.bodyNames[8] = "Aries";
    programState().bodies.bodyAzimuths[8] = 180;
    programState().bodies.bodyAltitudes[8] = 50;
    centreAltitude = 50;
  }
  // The canvas pixel of a meridian point at a true altitude, refracted or not.
  QPointF MeridianPixel(double altitude, bool refracted) const {
    const PanelFrame f = Frame();
    const double shown = refracted ? RefractAltitude(altitude) : altitude;
    return QPointF(f.X(180) / 15.0, f.Y(shown) / 15.0);
  }
  std::optional<QPointF> Find(const QColor& colour, QPointF near, int reach,
                              bool shaded = false) {
    const QPoint c = near.toPoint();
    return test::Centroid(canvas.image(), colour,
                          QRect(c.x() - reach, c.y() - reach, 2 * reach + 1, 2 * reach + 1),
                          shaded);
  }
};

TEST_F(ConstellationFiguresTest, ZodiacSegmentLiesWhereItsStarsStand) {
  Paint();  // the catalogue's one record is also its last: it is drawn
  // The segment's middle: the refracted altitudes of 45 and 55 degrees, halved.
  const QPointF ends[] = {MeridianPixel(45, true), MeridianPixel(55, true)};
  const auto found = Find(kZodiacNight, (ends[0] + ends[1]) / 2, 200);
  ASSERT_TRUE(found.has_value());
  EXPECT_NEAR(found->x(), ends[0].x(), kPixelTolerance);
  EXPECT_NEAR(found->y(), (ends[0].y() + ends[1].y()) / 2, kPixelTolerance);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(ConstellationFiguresTest, NameIsWrittenBesideItsLabelPosition) {
  Paint();
  // Top-left corner 100 twips right of and 300 twips above the unrefracted position.
  const QPointF corner = MeridianPixel(50, false) + QPointF(100 / 15.0, -300 / 15.0);
  const auto found = Find(kNameNight, corner + QPointF(12, 6), 14, true);
  ASSERT_TRUE(found.has_value());
  EXPECT_GT(found->x(), corner.x());
  EXPECT_GT(found->y(), corner.y());
}

TEST_F(ConstellationFiguresTest, OtherConstellationsTakeTheirOwnColour) {
  programState().constellations = ConstellationCatalogue{};
  AddSegment("ORI", 45, 55);
  Paint();
  EXPECT_TRUE(Find(kOtherNight, MeridianPixel(50, true), 3).has_value());
  EXPECT_FALSE(Find(kZodiacNight, MeridianPixel(50, true), 3).has_value());
}

TEST_F(ConstellationFiguresTest, FollowedSignIsHighlightedAndItsPlaceStored) {
  FollowAries();
  Paint();
  EXPECT_TRUE(Find(kHighlight, MeridianPixel(50, true), 3).has_value());
  EXPECT_FALSE(Find(kZodiacNight, MeridianPixel(50, true), 3).has_value());
  const BodyTable& b = programState().bodies;
  EXPECT_NEAR(b.bodyAzimuths[8], 180, kAngleTolerance);
  EXPECT_NEAR(b.bodyAltitudes[8], 50, 1e-5);  // single-precision catalogue
  EXPECT_NEAR(b.bodyRightAscensions[8], kMeridianRa * 15 * kDeg, kAngleTolerance);
  EXPECT_NEAR(b.bodyDeclinations[8] / kDeg, DeclinationAt(50), 1e-5);
}

TEST_F(ConstellationFiguresTest, FollowedSignIsPrecessedToTheDisplayedDate) {
  // Mid-2100, 100.5 years after J2000. On the meridian at 6 h the annual precession in right
  // ascension is m + n tan(declination) (Meeus ch. 21 with T = 1.005) and in declination
  // n' cos(90 degrees) = 0.
  FollowAries();
  programState().instant.displayedYear = 2100;
  in.dayOfYear = 183;
  in.daysInYear = 365;
  Paint();
  const double years = 100 + 183.0 / 365, t = years / 100;
  const double perYear = (3.07496 + 0.00186 * t) +
                         (1.33621 - 0.00057 * t) * std::tan(DeclinationAt(50) * kDeg);
  constexpr double kSecondsOfTime = 0.05;
  const BodyTable& b = programState().bodies;
  EXPECT_NEAR(b.bodyRightAscensions[8] / kDeg / 15 * 3600, kMeridianRa * 3600 + years * perYear,
              kSecondsOfTime);
  EXPECT_NEAR(b.bodyDeclinations[8] / kDeg, DeclinationAt(50), 1e-5);
}

TEST_F(ConstellationFiguresTest, FollowedSignIsPlacedWhateverTheDisplayToggles) {
  FollowAries();
  programState().bodies.bodyAltitudes[8] = 0;
  programState().menuChecks.gridLines1 = 0;
  programState().prefs.showMazzolos = 0;
  in.sunAltitude = 10;
  Paint();
  EXPECT_NEAR(programState().bodies.bodyAltitudes[8], 50, 1e-5);
}

TEST_F(ConstellationFiguresTest, HebrewNamesFollowTheHebrewTable) {
  FollowAries();
  programState().prefs.useHebrewNames = -1;
  programState().bodies.bodyNames[8] = "T'leh";
  programState().bodies.bodyAltitudes[8] = 0;
  Paint();
  EXPECT_NEAR(programState().bodies.bodyAltitudes[8], 50, 1e-5);
}

TEST_F(ConstellationFiguresTest, SecondPlaceFollowingAnUnplacedSignIsPaintedAgainAroundIt) {
  test::LayOutPanes(QSize(kWidth, kHeight), 0.4, true);
  programState().menuChecks.gridLines2 = -1;
  PlaceView& v = programState().views[1];
  v.fixedOnMoon = 0;
  v.followsBody = -1;
  v.bodyIndex = 8;
  programState().bodies.bodyNames[8] = "Aries";  // its place still 0, 0
  in.place = 2;
  in.moonAzimuth = 180, in.moonAltitude = 50;  // the moon in front of the sign
  Paint();
  const SkyPaneGeometry& g = programState().panes;
  EXPECT_EQ(out.moonOutside, 0);
  EXPECT_NEAR(out.moonX, g.paneRight / 2.0, 1);
  EXPECT_NEAR(out.moonY, g.pane2Bottom / 2.0, 1);
}

TEST_F(ConstellationFiguresTest, NightFiguresEndingBelowTheHorizonAreLeftOut) {
  test::FixView(1, 180, -10);  // the horizon across the middle
  const struct {
    double from, to;
    bool drawn;
  } cases[] = {{5, -5, false}, {-5, 5, true}};
  for (const auto& c : cases) {
    programState().constellations = ConstellationCatalogue{};
    AddSegment("LEO", c.from, c.to);
    canvas.clear();
    Paint();
    // Probe above the horizon, where the ground does not cover the segment.
    EXPECT_EQ(Find(kZodiacNight, MeridianPixel(3, true), 3).has_value(), c.drawn) << c.from;
  }
}

TEST_F(ConstellationFiguresTest, DaytimeDisplayDecidesWhetherFiguresShowWithTheSunUp) {
  in.sunAltitude = -5;
  const struct {
    Flag inDay;
    bool figure, dayName;
  } cases[] = {{0, false, false}, {-1, true, true}};
  for (const auto& c : cases) {
    programState().prefs.showMazzolosInDay = c.inDay;
    canvas.clear();
    Paint();
    EXPECT_EQ(Find(kZodiacDay, MeridianPixel(47, true), 3).has_value(), c.figure);
    const QPointF corner = MeridianPixel(50, false) + QPointF(100 / 15.0, -300 / 15.0);
    EXPECT_EQ(Find(kNameDay, corner + QPointF(12, 6), 14, true).has_value(), c.dayName);
  }
}

TEST_F(ConstellationFiguresTest, GridOffHidesFiguresWhileTheCatalogueIsLoaded) {
  programState().menuChecks.gridLines1 = 0;
  Paint();
  EXPECT_FALSE(Find(kZodiacNight, MeridianPixel(50, true), 3).has_value());
}

TEST_F(ConstellationFiguresTest, EmptyCatalogueDrawsNothingAndRaisesNothing) {
  programState().constellations = ConstellationCatalogue{};
  programState().constellations.constellationDataLoaded = -1;
  Paint();
  Paint();
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(ConstellationFiguresTest, CelestialPoleMarksStandAtTheLatitude) {
  const struct {
    double latitude, zoom, viewAzimuth, bottomAltitude;
    bool north, south;
  } cases[] = {
      {31.78333, 0.4, 0, 20, true, false},    // the pole star's altitude is the latitude
      {-33.9, 0.4, 180, 20, false, true},     // south of the equator the south pole
      {0, 0.05, 90, -20, true, true},         // on the equator both, on the horizon
  };
  for (const auto& c : cases) {
    programState().place1.latitude = c.latitude;
    test::LayOutPanes(QSize(kWidth, kHeight), c.zoom, false);
    test::FixView(1, c.viewAzimuth, c.bottomAltitude);
    canvas.clear();
    Paint();
    const PanelFrame f = Frame();
    const struct {
      bool expected;
      double azimuth, altitude;
    } poles[] = {{c.north, 360, c.latitude}, {c.south, 180, -c.latitude}};
    for (const auto& p : poles) {
      const QPointF at(f.XWrapped(p.azimuth) / 15.0, f.Y(p.altitude) / 15.0);
      const auto found = Find(kPoleCircle, at, 9);
      ASSERT_EQ(found.has_value(), p.expected) << c.latitude << " " << p.azimuth;
      if (!found) continue;
      EXPECT_NEAR(found->x(), at.x(), kPixelTolerance) << c.latitude;
      EXPECT_NEAR(found->y(), at.y(), kPixelTolerance) << c.latitude;
    }
  }
}

}  // namespace
}  // namespace bq
