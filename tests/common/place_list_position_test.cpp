// Which entry of the place list stands for a place recorded at a list position with its own
// coordinates, after the list's lines before it changed.
#include <gtest/gtest.h>

#include "common/place_list.h"

namespace bq {
namespace {

// A list of `records`, a record without a name standing for a damaged line.
PlaceList ListOf(const std::vector<PlaceListRecord>& records) {
  // Builds a fresh list in record order, so entry N is records[N-1].
  PlaceList list;
  for (const PlaceListRecord& record : records) {
    // An empty name is the only sign of a damaged line, so kDamaged goes in through appendDamaged
    // and no real record here may have an empty name.
    if (record.name.empty())
      list.appendDamaged();
    else
      list.append(record);
  }
  return list;
}

const PlaceListRecord kJersey{"Jersey", -2.13333, 49.18333, 0, 0};
// kJerusalem and kYerushalayim share coordinates, so a list holding both has two entries at the
// recorded place.
const PlaceListRecord kJerusalem{"Jerusalem", 35.21667, 31.78333, 762, 2};
const PlaceListRecord kYerushalayim{"Yerushalayim", 35.21667, 31.78333, 754, 2};
const PlaceListRecord kKyiv{"Kyiv", 30.51667, 50.43333, 179, 2};
// Value-initialised with an empty name, so ListOf turns it into a damaged line.
const PlaceListRecord kDamaged{};

// Positions are 1-based and the result is the entry taken, 0 for none. A position of 0 means the
// place was not taken from the list. Coordinates match to five decimals, so 35.216674 finds
// Jerusalem but 35.21668 does not. For example, with one line added before it, Jerusalem recorded
// at 2 now stands at 3 and is taken there. When nothing at its coordinates bears its name, the
// entry nearest the recorded position wins, and the earlier one on a tie.
TEST(PlaceListPosition, TakesTheEntryAtThePlacesOwnCoordinatesBearingItsNameOrNearestItsPosition) {
  constexpr double kLon = 35.21667, kLat = 31.78333;  // Jerusalem
  const struct {
    const char* what;
    std::vector<PlaceListRecord> list;
    std::int32_t position;
    double longitude, latitude;
    const char* name;  // recorded with the place
    std::int32_t taken;
  } cases[] = {
      {"unchanged", {kJersey, kJerusalem, kKyiv}, 2, kLon, kLat, "Jerusalem", 2},
      {"a line added before it", {kJersey, kJersey, kJerusalem, kKyiv}, 2, kLon, kLat,
       "Jerusalem", 3},
      {"a line removed before it", {kJerusalem, kKyiv}, 2, kLon, kLat, "Jerusalem", 1},
      {"a line split before it", {kDamaged, kDamaged, kJerusalem, kKyiv}, 2, kLon, kLat,
       "Jerusalem", 3},
      {"its own line renamed", {kJersey, kYerushalayim, kKyiv}, 2, kLon, kLat, "Jerusalem", 2},
      {"its own line damaged", {kJersey, kDamaged, kKyiv}, 2, kLon, kLat, "Jerusalem", 0},
      {"its own line removed", {kJersey, kKyiv}, 2, kLon, kLat, "Jerusalem", 0},
      {"the last line, its position now beyond the list", {kJerusalem}, 3, kLon, kLat,
       "Jerusalem", 1},
      {"to five decimals", {kJersey, kJerusalem}, 1, 35.216674, 31.783326, "Jerusalem", 2},
      {"one in the fifth decimal is elsewhere", {kJersey, kJerusalem}, 2, 35.21668, kLat,
       "Jerusalem", 0},
      {"the same longitude at another latitude", {kJerusalem}, 1, kLon, 31.8, "Jerusalem", 0},
      {"two there: the one bearing its name, though farther",
       {kJerusalem, kJersey, kKyiv, kYerushalayim}, 3, kLon, kLat, "Jerusalem", 1},
      {"two there, a line added before them: the one bearing its name",
       {kJersey, kJerusalem, kYerushalayim}, 2, kLon, kLat, "Yerushalayim", 3},
      {"two there, neither bearing its name: the nearer",
       {kJerusalem, kJersey, kKyiv, kYerushalayim}, 3, kLon, kLat, "Old City", 4},
      {"two as near, neither bearing its name: the earlier", {kJerusalem, kKyiv, kYerushalayim},
       2, kLon, kLat, "", 1},
      {"not from the list", {kJerusalem}, 0, kLon, kLat, "Jerusalem", 0},
      {"an empty list", {}, 1, kLon, kLat, "Jerusalem", 0},
      {"the largest position", {kJersey, kJerusalem}, 2147483647, kLon, kLat, "Jerusalem", 2},
  };
  for (const auto& c : cases) {
    // Labels any failure with the case's description, since every case runs in this one test.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceListPosition(ListOf(c.list), c.position, c.longitude, c.latitude, c.name),
              c.taken);
  }
}

}  // namespace
}  // namespace bq
