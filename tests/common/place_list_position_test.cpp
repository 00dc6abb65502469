// Which entry of the place list stands for a place recorded at a list position with its own
// coordinates, after the list's lines before it changed.
#include <gtest/gtest.h>

#include "common/place_list.h"

namespace bq {
namespace {

// A list of `records`, a record without a name standing for a damaged line.
PlaceList ListOf(const std::vector<PlaceListRecord>& records) {
  PlaceList list;
  for (const PlaceListRecord& record : records) {
    if (record.name.empty())
      list.appendDamaged();
    else
      list.append(record);
  }
  return list;
}

const PlaceListRecord kJersey{"Jersey", -2.13333, 49.18333, 0, 0};
const PlaceListRecord kJerusalem{"Jerusalem", 35.21667, 31.78333, 762, 2};
const PlaceListRecord kYerushalayim{"Yerushalayim", 35.21667, 31.78333, 754, 2};
const PlaceListRecord kKyiv{"Kyiv", 30.51667, 50.43333, 179, 2};
const PlaceListRecord kDamaged{};

TEST(PlaceListPosition, TakesTheEntryAtThePlacesOwnCoordinatesNearestItsPosition) {
  const struct {
    const char* what;
    std::vector<PlaceListRecord> list;
    std::int32_t position;
    double longitude, latitude;
    std::int32_t taken;
  } cases[] = {
      {"unchanged", {kJersey, kJerusalem, kKyiv}, 2, 35.21667, 31.78333, 2},
      {"a line added before it", {kJersey, kJersey, kJerusalem, kKyiv}, 2, 35.21667, 31.78333, 3},
      {"a line removed before it", {kJerusalem, kKyiv}, 2, 35.21667, 31.78333, 1},
      {"a line split before it", {kDamaged, kDamaged, kJerusalem, kKyiv}, 2, 35.21667, 31.78333, 3},
      {"its own line damaged", {kJersey, kDamaged, kKyiv}, 2, 35.21667, 31.78333, 0},
      {"its own line removed", {kJersey, kKyiv}, 2, 35.21667, 31.78333, 0},
      {"the last line, its position now beyond the list", {kJerusalem}, 3, 35.21667, 31.78333, 1},
      {"to five decimals", {kJersey, kJerusalem}, 1, 35.216674, 31.783326, 2},
      {"one in the fifth decimal is elsewhere", {kJersey, kJerusalem}, 2, 35.21668, 31.78333, 0},
      {"the same longitude at another latitude", {kJerusalem}, 1, 35.21667, 31.8, 0},
      {"two there: the nearer", {kJerusalem, kJersey, kKyiv, kYerushalayim}, 3, 35.21667,
       31.78333, 4},
      {"two as near: the earlier", {kJerusalem, kKyiv, kYerushalayim}, 2, 35.21667, 31.78333, 1},
      {"not from the list", {kJerusalem}, 0, 35.21667, 31.78333, 0},
      {"an empty list", {}, 1, 35.21667, 31.78333, 0},
      {"the largest position", {kJersey, kJerusalem}, 2147483647, 35.21667, 31.78333, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceListPosition(ListOf(c.list), c.position, c.longitude, c.latitude), c.taken);
  }
}

}  // namespace
}  // namespace bq
