#pragma once
// The preferences in the settings store: section "Options" of the project key, one text
// value per preference, and "MAX_FILES" of section "Config".
#include <cstdint>
#include <optional>
#include <string>

#include "common/program_state.h"

namespace bq {

// The recent-file counts and calendar meridians (degrees east) that reading the store accepts.
inline constexpr int kFewestRecentFiles = 1;
inline constexpr int kMostRecentFiles = 20;
inline constexpr double kMeridianLimit = 180;

// The entry (0 "   4%" .. 22 " 200%") of the main window's zoom list that a zoom text such as
// " 40%" selects: the number before its "%" (blanks ignored), 4 % and up in steps of 2 below
// 10 %, then steps of 10; nullopt when the text holds no number or selects no entry.
std::optional<int> ZoomListEntry(const std::string& zoomText);
// The entry that a zoom factor selects (a script's "Zoom" value: 0.4 for " 40%"), by the same
// steps on 100 x factor; nullopt when it selects no entry.
std::optional<int> ZoomListEntryOfFactor(double factor);

// Writes the preferences of `values` to section "Options" (and "RecentFiles" also to
// "MAX_FILES" of "Config"), "Automatic updates" last; a store that cannot be written is
// reported ("... in procedure SaveTheSettings of Form BrellQuarnetfm").
void SaveTheSettings(const Preferences& values);

// On a store without a "Zoom" value, writes the first-run values with the update check as
// the menu item's tick `updatesTick` (1 or 0), as the preferences dialog's first load does;
// returns whether it wrote.
bool SaveFirstRunSettingsIfNew(std::int16_t updatesTick);

// What reading section "Options" met.
struct OptionsReading {
  bool firstRun = false;        // no "Zoom" value: every preference took its built-in
                                // value, the update check ticked
  bool missingValues = false;   // a value was empty or not a number
  int badValueError = 0;        // 6 or 380 for the first value out of its range, else 0
  std::string badValue;         // that value's name and text, for the message
};

// Reads "Zoom" to "Hebrew Mazzolos" into `prefs`, each checked: a value that is missing, not a
// number or out of its range keeps its built-in value; a calculation method other than 0, 1,
// 4 or 5 becomes 4 and is written back. lastCalcMethod follows calcMethod.
OptionsReading ReadOptionValues(Preferences& prefs);

// Reads "Automatic Updates" into prefs.automaticUpdates: empty ticks it and writes "1"; 1
// ticks, 0 clears; any other text leaves the tick as it is.
void ReadAutomaticUpdates(Preferences& prefs);

}  // namespace bq
