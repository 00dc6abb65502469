#pragma once
// Texts that more than one part of the search window shows or reports under.
namespace bq {

inline constexpr const char* kSearchWindowName = "BrellSearchfm";
inline constexpr const char* kMoladimCaption = "Molad Amiti (M.A.)";
inline constexpr const char* kMoveToMolad = "Click on a molad amiti to move to there";
inline constexpr const char* kMoonsCaption = "Old/New Moons";
inline constexpr const char* kMoveToMoon = "Click on an entry (with a date) to move to there";

}  // namespace bq
