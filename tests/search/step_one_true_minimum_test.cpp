// Step 1 with the moon's lit fraction and its elongation at the place: every month lands on
// the minimum of the moon's unrefracted distance from the sun, which a fine scan of the
// engine's own topocentric right ascensions and declinations finds independently.
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include "common/program_folder.h"
#include "engine/sun_moon.h"
#include "search/molad_record.h"
#include "search_harness.h"

namespace bq::test {
namespace {

constexpr double kMinute = 1.0 / 1440;  // days
constexpr double kSecond = kMinute / 60;

// The moon's distance from the sun in radians, from the RA/Dec of `r` as unit vectors.
double Separation(const SunMoonResult& r) {
  const auto unit = [](double ra, double dec) {
    const double a = ra * M_PI / 180, d = dec * M_PI / 180;
    return std::array<double, 3>{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a),
                                 std::sin(d)};
  };
  const auto s = unit(r.sunRightAscension, r.sunDeclination);
  const auto m = unit(r.moonRightAscension, r.moonDeclination);
  const double cross[3] = {s[1] * m[2] - s[2] * m[1], s[2] * m[0] - s[0] * m[2],
                           s[0] * m[1] - s[1] * m[0]};
  return std::atan2(std::hypot(cross[0], cross[1], cross[2]),
                    s[0] * m[0] + s[1] * m[1] + s[2] * m[2]);
}

// The day value of the least separation at `place` within a day of `centre`: a 10-minute grid,
// then 10-second and half-second steps around the lowest point of the pass before.
double LeastSeparation(const PlaceRecord& place, double centre) {
  const auto at = [&](double t) {
    SunMoonResult r;
    EXPECT_TRUE(SunMoon({0, t, place.timeZone, place.longitude, place.latitude, place.height}, r,
                        -1));
    return Separation(r);
  };
  struct Pass {
    double span, step;
  };
  double best = centre;
  for (const Pass pass : {Pass{1, 10 * kMinute}, Pass{20 * kMinute, 10 * kSecond},
                          Pass{20 * kSecond, kSecond / 2}}) {
    const double around = best;
    double lowest = INFINITY;
    for (double t = around - pass.span; t <= around + pass.span; t += pass.step) {
      const double e = at(t);
      if (e < lowest) lowest = e, best = t;
    }
  }
  return best;
}

class StepOneTrueMinimum : public SearchHarness {
 protected:
  // Step 1 over the span at the first place; its work-file records.
  std::vector<MoladRecord> StepOne(int startYear, const std::string& startMonth, int endYear,
                                  const std::string& endMonth) {
    ChooseSpan(startYear, startMonth, endYear, endMonth);
    Search().beginSearch();
    EXPECT_TRUE(RunClock()) << "step 1 did not end";
    std::vector<MoladRecord> records;
    std::ifstream file(ProgramFolder() / "Search.txt", std::ios::binary);
    for (std::string line; std::getline(file, line);)
      if (auto record = ParseMoladRecord(line)) records.push_back(*record);
    return records;
  }
};

TEST_F(StepOneTrueMinimum, LitFractionAndElongationLandOnTheUnrefractedMinimum) {
  const PlaceRecord jerusalem{"Jerusalem", 35.21667, 31.78333, 762, 2.0f, 0};
  const PlaceRecord losAngeles{"Los Angeles", -118.25, 34.05, 100, -8.0f, 0};
  struct Span {
    int startYear;
    const char* startMonth;
    int endYear;
    const char* endMonth;
    std::size_t months;
  };
  // A whole year, and a month that refraction at sunset misled by hours.
  const Span year5785{5785, "Tishrey", 5785, "Elul", 12};
  const Span kislev5606{5606, "Kislev", 5606, "Kislev", 1};
  struct Case {
    const PlaceRecord* place;
    Span span;
  };
  const Case cases[] = {{&jerusalem, year5785}, {&losAngeles, year5785}, {&jerusalem, kislev5606}};
  // The scan's minimum of each place, method and month, shared by both quantities.
  std::map<std::tuple<std::string, int, std::string>, double> least;
  Search().setCheckState("firstPlaceSearchBox", 1);
  Search().typeText("firstEndLimitText", "0");
  for (const Case& c : cases) {
    programState().place1 = *c.place;
    for (std::int16_t method : {4, 5}) {
      programState().prefs.calcMethod = method;
      for (const char* option : {"firstLitFractionOption", "firstElongationOption"}) {
        Search().chooseOption(option);
        const std::vector<MoladRecord> records =
            StepOne(c.span.startYear, c.span.startMonth, c.span.endYear, c.span.endMonth);
        ASSERT_EQ(records.size(), c.span.months) << c.place->name << " " << option;
        for (const MoladRecord& found : records) {
          double& t = least[{c.place->name, method, found.label}];
          if (t == 0) t = LeastSeparation(*c.place, found.emsoyeeInstant);
          EXPECT_NEAR(found.instant, t, 10 * kSecond)
              << c.place->name << ", method " << method << ", " << option << ", " << found.label
              << ": " << found.date << " " << found.time << " is "
              << (found.instant - t) / kSecond << " s from the minimum";
        }
      }
    }
  }
}

}  // namespace
}  // namespace bq::test
