#pragma once
// The shared state of a running moon search that the recompute cycle and the search window
// read besides the flags and criteria: whether drawing is suppressed, the crescent
// candidates with the one under test, the step-1 count and the month label in use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bq {

// Search criteria: cell n = row + 11 * column (columns: first place, second place, the pair,
// the time steps). Switches are on only when exactly 1.0.
struct SearchParamTable {
  std::array<double, 44> cells{};
  bool operator==(const SearchParamTable&) const = default;
};

// One candidate of the crescent search: an old or new moon looked for from one sunrise or
// sunset at one place.
struct MoonCandidate {
  std::string date;  // "mm/dd/yyyy" of the start instant, first place's standard time
  std::string time;  // "HH:mm:ss"
  std::int16_t place = 0;        // 0 the first place, 1 the second
  std::int16_t moladNumber = 0;  // i + 1 for an old moon of molad i, -(i + 1) for a new one
  // Day counts as the recompute cycle gives SunMoon under the calculation method in force
  // when the candidate was built (method 1 counts 1.5 days more).
  double amitiDay = 0;    // the molad amiti
  double emsoyeeDay = 0;  // the mean molad
  double eventDay = 0;    // the sunrise or sunset
  bool operator==(const MoonCandidate&) const = default;
};

// Step 2 (the crescents) besides the candidates: the state of the molad under way.
struct MoonSearchState {
  std::int16_t currentMoladNumber = 1;   // 1-based molad whose candidates are under way
  std::int16_t moonListCountAtMolad = 0;  // rows of the moons list when that molad began
  // Per place (0 first, 1 second): the day value of the old and new moon found for the
  // current molad (0: none yet), and the molad number once both are found (-1: not yet).
  std::array<double, 2> oldMoonDayNumbers{}, newMoonDayNumbers{};
  std::array<std::int16_t, 2> pairedMoladNumbers{-1, -1};
  // Lines held back by the old-and-new separation criterion, three per moon, per place.
  std::array<std::vector<std::string>, 2> pendingMoonLines;
  std::int32_t moonSearchProgress = 0;  // the progress bar's position
};

// Step 1's scan of one place for the month being searched.
struct MoladPlaceState {
  double criterionValue = 400;  // the quantity at the last test; 400: none yet
  double minimumValue = 400;    // the running minimum; 400: none yet
  std::string minimumDate, minimumTime;  // of the minimum, the place's standard time
  double minimumDayNumber = 0;  // the day value SunMoon was given at the minimum
  std::int16_t found = 0;       // -1 once this month's molad amiti is recorded
  double meanMoladDays = 0;     // day count of the month's mean molad (zone +2)
};

// Step 1 (the true conjunctions) besides moladIndex.
struct MoladSearchState {
  std::array<MoladPlaceState, 2> places{};
  std::int16_t stage = 0;       // 0 far, 1 medium, 2 near, 3 or more the 5-second steps
  std::int16_t finalStage = 0;  // -1 from the 5-second stage on: the next rise ends the month
  // The months listed: label ("Tishrey, 5784"), mean molad date and time texts.
  std::vector<std::string> meanMoladLabels, meanMoladDates, meanMoladTimes;
  // The moladim amitiim found, in the zone their work-file records name.
  std::vector<std::string> moladAmitiDates, moladAmitiTimes;
  // The place (1 or 2; 0 none yet) whose test found the moladim, and its molad method; a
  // moladim file keeps them.
  std::int16_t moladimPlace = 0;
  std::int16_t moladimMethod = 0;
  // The moladim came from a moladim file in the Hebrew code page Windows-1255 (older
  // versions wrote Hebrew place names so): a save writes that code page again, so that the
  // file keeps its bytes. Cleared when step 1 records its first molad amiti.
  bool moladimInWindows1255 = false;
};

struct SearchProgress {
  // -1 while the crescent search runs with drawing during searches off; the cycle then
  // draws nothing.
  std::int16_t displaySuppressed = 0;
  std::vector<MoonCandidate> candidates;
  // The candidate being tested, an index into candidates.
  std::int32_t candidateIndex = 0;
  // The true conjunctions found so far by step 1 (0: not started).
  std::int32_t moladIndex = 0;
  MoladSearchState molad;
  MoonSearchState moon;
  // The month under which a crescent of the current candidate is listed ("Tishrey, 5784").
  std::string searchMonthLabel;
  // The criteria the moons list was found with (or read from the results file it came
  // from); the log's head, printing and the results file write them.
  SearchParamTable resultsSearchParams;
  // -1 once the moons list is committed to a results file, 0 when a crescent search starts
  // or a results file is opened.
  std::int16_t searchResultsSaved = 0;
  // The moons list came from a results file in the Hebrew code page Windows-1255 (older
  // versions wrote Hebrew place names so): a save writes that code page again, so that the
  // rows keep their bytes. Cleared when a crescent search starts.
  bool resultsInWindows1255 = false;
};

}  // namespace bq
