/*
 * Maps followable body indexes to view codes and builds the list of their names.
 */
#include "dialogs/followable_bodies.h"

#include "common/body_table.h"

namespace bq {

// Offsetting by 2 keeps body codes clear of 0, 1 and 2; for example, k 0 gives -2.
std::int16_t ViewCodeOfBody(int k) { return static_cast<std::int16_t>(-(k + 2)); }

std::vector<std::string> FollowableBodyNames(bool hebrew) {
  std::vector<std::string> names;
  for (const auto name : hebrew ? planetNamesHebrew : planetNames) names.emplace_back(name);
  for (const auto name : hebrew ? zodiacNamesHebrew : zodiacNames) names.emplace_back(name);
  return names;
}

}  // namespace bq
