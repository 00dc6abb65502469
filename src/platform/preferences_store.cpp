/*
 * Moves the program's options between a Preferences value and section "Options" of the project
 * settings store, one named text per option. OptionValues pairs each stored name with a Kind, and
 * the Kind picks how ReadOne parses the text, how ValueText writes it and what KeepBuiltIn
 * restores. Switches reach their Preferences member through a member pointer. An empty "Zoom"
 * marks a first run, and reading then returns defaults without looking at anything else. Otherwise
 * each value is converted on its own, and one that fails gets its built-in value while
 * OptionsReading records what went wrong.
 */
#include "platform/preferences_store.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "platform/settings_store.h"

namespace bq {
namespace {

constexpr const char* kOptions = "Options";

// Picks the parse, text and built-in rules for a value; every switch shares one path through its
// member pointer.
enum class Kind { Zoom, Switch, RecentFiles, Meridian, CalcMethod, DstFlag };

// One value of section "Options"; switches are 0 or 1 in `flag`.
struct OptionValue {
  const char* name;
  Kind kind;
  // Set only for Switch entries, and ReadOne, KeepBuiltIn and ValueText dereference it for those
  // alone.
  std::int16_t Preferences::*flag = nullptr;
};

// In the order in which they are written and read ("Visbility" is the stored spelling).
const std::vector<OptionValue>& OptionValues() {
  // Built on first call and shared from then on; the order also decides which out-of-range value
  // is reported, since ReadOptionValues keeps only the first.
  static const std::vector<OptionValue> values{
      {"Zoom", Kind::Zoom},
      {"StartUp", Kind::Switch, &Preferences::startUp},
      {"Split", Kind::Switch, &Preferences::splitScreen},
      {"Grids1", Kind::Switch, &Preferences::place1Grids},
      {"Grids2", Kind::Switch, &Preferences::place2Grids},
      {"Ephemerals", Kind::Switch, &Preferences::orbitLines},
      {"HUD1", Kind::Switch, &Preferences::place1Hud},
      {"HUD2", Kind::Switch, &Preferences::place2Hud},
      {"SynodicChazal", Kind::Switch, &Preferences::synodicChazal},
      {"RecentFiles", Kind::RecentFiles},
      {"AutoRun", Kind::Switch, &Preferences::autoRun},
      {"MoladDisplay", Kind::Switch, &Preferences::moladDisplay},
      {"Meridian", Kind::Meridian},
      {"Scrolling", Kind::Switch, &Preferences::scrolling},
      {"StrictFormat", Kind::Switch, &Preferences::strictFormat},
      {"Oblateness", Kind::Switch, &Preferences::oblateness},
      {"Calculation_Method", Kind::CalcMethod},
      {"DST flag", Kind::DstFlag},
      {"Refraction method", Kind::Switch, &Preferences::refractionMethod},
      {"Mazzolos Visibility", Kind::Switch, &Preferences::mazzolosVisibility},
      {"Mazzolos Visbility in Day", Kind::Switch, &Preferences::mazzolosVisibilityInDay},
      {"Hebrew Mazzolos", Kind::Switch, &Preferences::hebrewMazzolos},
  };
  return values;
}

// Strips spaces and tabs at both ends; an all-blank text gives empty, which the readers take as
// nothing stored.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The percentage written before the "%" of a zoom text, blanks ignored.
std::optional<double> ZoomPercent(const std::string& zoomText) {
  // Without a "%" the whole text is taken; "  20%" becomes "20", so 20.
  std::string digits = zoomText.substr(0, zoomText.find('%'));
  digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
  try {
    return ParseStrictNumber(digits);
  } catch (const ProgramError&) {
    return std::nullopt;
  }
}

std::optional<int> ZoomEntryOfPercent(double percent) {
  // Below 10 percent each 2 percent is one entry, from 10 on each 10 percent: 6 gives trunc(1) =
  // 1, 20 gives trunc(1 + 3) = 4, and 210 gives 23, which is refused.
  const double entry = percent < 10 ? std::trunc((percent - 4) / 2) : std::trunc((percent - 10) / 10 + 3);
  if (!(entry >= 0 && entry <= 22)) return std::nullopt;
  return static_cast<int>(entry);
}

// The outcome of converting one stored text.
struct Conversion {
  // Mismatch means no usable text and only sets missingValues; OutOfRange carries the error number
  // reported for the first such value.
  enum class Result { Ok, Mismatch, OutOfRange } result = Result::Ok;
  int error = 0;  // for OutOfRange: 6 beyond 16 bits, 380 outside the value's own range
};

// A 16-bit whole number from `text` (rounded half to even) within [low, high].
Conversion ToWhole(const std::string& text, int low, int high, std::int16_t& out) {
  double number;
  try {
    number = ParseStrictNumber(text);
  } catch (const ProgramError& e) {
    // A parse failure numbered kErrOverflow counts as out of range, any other as a mismatch.
    return e.number() == kErrOverflow ? Conversion{Conversion::Result::OutOfRange, kErrOverflow}
                                      : Conversion{Conversion::Result::Mismatch};
  }
  std::int16_t whole;
  try {
    whole = ToInt16(number);
  } catch (const ProgramError&) {
    // Any failure of ToInt16 is reported as overflow, whatever number it raised.
    return {Conversion::Result::OutOfRange, kErrOverflow};
  }
  // Checked after the 16-bit conversion, so "70000" for a switch gives 6 and "2" gives 380.
  if (whole < low || whole > high) return {Conversion::Result::OutOfRange, kErrInvalidPropertyValue};
  out = whole;
  return {};
}

// Converts the stored `text` of `value` into `prefs`; changes nothing there unless Ok.
Conversion ReadOne(const OptionValue& value, const std::string& text, Preferences& prefs,
                   SettingsStore& store) {
  using R = Conversion::Result;
  const std::string trimmed = Trimmed(text);
  // A blank or missing value is a mismatch for every kind, before any parsing.
  if (trimmed.empty()) return {R::Mismatch};
  switch (value.kind) {
    case Kind::Zoom: {
      // Parses and keeps the untrimmed text, so leading blanks such as those of "  20%" survive a
      // read.
      const auto percent = ZoomPercent(text);
      if (!percent) return {R::Mismatch};
      if (!ZoomEntryOfPercent(*percent)) return {R::OutOfRange, kErrInvalidPropertyValue};
      prefs.defaultZoom = text;
      return {};
    }
    case Kind::Switch:
      // ToWhole writes into the member only on success, so a failed read leaves it for
      // KeepBuiltIn.
      return ToWhole(trimmed, 0, 1, prefs.*value.flag);
    case Kind::RecentFiles: {
      std::int16_t count = 0;
      const Conversion c = ToWhole(trimmed, kFewestRecentFiles, kMostRecentFiles, count);
      // Kept as the text of the rounded, range-checked count rather than the stored text.
      if (c.result == R::Ok) prefs.recentFiles = std::to_string(count);
      return c;
    }
    case Kind::Meridian: {
      double degrees;
      try {
        degrees = ParseStrictNumber(trimmed);
      } catch (const ProgramError&) {
        return {R::Mismatch};
      }
      // Written as a negated range test so that a NaN fails it too.
      if (!(degrees >= -kMeridianLimit && degrees <= kMeridianLimit)) return {R::OutOfRange, kErrInvalidPropertyValue};
      prefs.meridian = degrees;
      return {};
    }
    case Kind::CalcMethod: {
      // Parsed over the full 16-bit range, so a readable but unsupported method is no error: 2,
      // for instance, becomes 4, and "4" is written back.
      std::int16_t method = 4;
      const Conversion c = ToWhole(trimmed, -32768, 32767, method);
      if (c.result != R::Ok) return c;
      if (method != 0 && method != 1 && method != 4 && method != 5) {
        // As the preferences dialog does: an unsupported method becomes the default.
        method = 4;
        store.setValue(kOptions, value.name, "4");
      }
      prefs.calcMethod = method;
      prefs.lastCalcMethod = method;
      return {};
    }
    case Kind::DstFlag: {
      const std::string lower = Lower(trimmed);
      // Accepts "True" or "False" in any case, as ValueText writes them, or any number, nonzero
      // meaning true: "-1" and "2" both give true.
      if (lower == "true" || lower == "false") {
        prefs.dstFlag = lower == "true";
        return {};
      }
      try {
        prefs.dstFlag = ParseStrictNumber(trimmed) != 0;
        return {};
      } catch (const ProgramError&) {
        return {R::Mismatch};
      }
    }
  }
  return {R::Mismatch};
}

// Gives `value` its built-in value in `prefs`.
void KeepBuiltIn(const OptionValue& value, Preferences& prefs) {
  // A fresh default Preferences supplies the built-in value for the one field that failed; the
  // other fields of prefs are left alone.
  const Preferences builtIn;
  switch (value.kind) {
    case Kind::Zoom: prefs.defaultZoom = builtIn.defaultZoom; break;
    case Kind::Switch: prefs.*value.flag = builtIn.*value.flag; break;
    case Kind::RecentFiles: prefs.recentFiles = builtIn.recentFiles; break;
    case Kind::Meridian: prefs.meridian = builtIn.meridian; break;
    // Both method fields are reset together, as ReadOne sets them together.
    case Kind::CalcMethod: prefs.calcMethod = prefs.lastCalcMethod = builtIn.calcMethod; break;
    case Kind::DstFlag: prefs.dstFlag = builtIn.dstFlag; break;
  }
}

std::string ValueText(const OptionValue& value, const Preferences& p) {
  switch (value.kind) {
    case Kind::Zoom: return p.defaultZoom;
    case Kind::Switch: return std::to_string(p.*value.flag);
    case Kind::RecentFiles: return p.recentFiles;
    // The same shortest round-trip text as the kept place coordinates.
    case Kind::Meridian: return PlainNumber(p.meridian);
    case Kind::CalcMethod: return std::to_string(p.calcMethod);
    case Kind::DstFlag: return p.dstFlag ? "True" : "False";
  }
  return {};
}

// The preferences dialog's first-run values: the built-in values with the zoom "  20%", and
// the update check as the menu item's tick `updatesTick` (1 or 0).
Preferences FirstRunPreferences(std::int16_t updatesTick) {
  Preferences first;
  first.defaultZoom = "  20%";
  first.automaticUpdates = updatesTick;
  return first;
}

}  // namespace

// Empty when no number stands before the "%" or its percent lies outside entries 0 to 22.
std::optional<int> ZoomListEntry(const std::string& zoomText) {
  const auto percent = ZoomPercent(zoomText);
  return percent ? ZoomEntryOfPercent(*percent) : std::nullopt;
}

// A factor is a fraction of 100 percent: 0.2 gives percent 20 and entry 4.
std::optional<int> ZoomListEntryOfFactor(double factor) { return ZoomEntryOfPercent(100 * factor); }

void SaveTheSettings(const Preferences& values) {
  SettingsStore store(kProjectSettings);
  for (const OptionValue& value : OptionValues()) {
    store.setValue(kOptions, value.name, ValueText(value, values));
    // "MAX_FILES" in section "Config" receives the same recent-files count beside the option.
    if (value.kind == Kind::RecentFiles) store.setValue("Config", "MAX_FILES", values.recentFiles);
  }
  // Any nonzero tick is stored as "1".
  store.setValue(kOptions, "Automatic updates", values.automaticUpdates != 0 ? "1" : "0");
  // Only a failed sync is reported; the individual setValue calls are not checked.
  if (!store.sync())
    ReportError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess), "SaveTheSettings",
                Owner::Form, "BrellQuarnetfm");
}

bool SaveFirstRunSettingsIfNew(std::int16_t updatesTick) {
  // A blank "Zoom" is the same first-run test ReadOptionValues makes; returns whether the
  // first-run values were written.
  if (!Trimmed(SettingsStore(kProjectSettings).value(kOptions, "Zoom")).empty()) return false;
  SaveTheSettings(FirstRunPreferences(updatesTick));
  return true;
}

OptionsReading ReadOptionValues(Preferences& prefs) {
  OptionsReading reading;
  SettingsStore store(kProjectSettings);
  // A first run returns the built-in values with updates on and reads no other option; the caller
  // learns of it through firstRun.
  if (Trimmed(store.value(kOptions, "Zoom")).empty()) {
    prefs = Preferences{};
    prefs.lastCalcMethod = prefs.calcMethod;
    prefs.automaticUpdates = 1;
    reading.firstRun = true;
    return reading;
  }
  for (const OptionValue& value : OptionValues()) {
    const std::string text = store.value(kOptions, value.name);
    // ReadOne may also write the store (an unsupported calculation method), which the sync below
    // saves.
    const Conversion c = ReadOne(value, text, prefs, store);
    if (c.result == Conversion::Result::Ok) continue;
    KeepBuiltIn(value, prefs);
    // Missing or unreadable values only set one flag together, while for out-of-range ones just
    // the first is kept, with its raw stored text.
    if (c.result == Conversion::Result::Mismatch) {
      reading.missingValues = true;
    } else if (reading.badValueError == 0) {
      reading.badValueError = c.error;
      reading.badValue = "\"" + std::string(value.name) + "\" = \"" + text + "\"";
    }
  }
  store.sync();
  return reading;
}

void ReadAutomaticUpdates(Preferences& prefs) {
  SettingsStore store(kProjectSettings);
  const std::string text = Trimmed(store.value(kOptions, "Automatic Updates"));
  // A blank value turns updates on and writes "1" back at once.
  if (text.empty()) {
    prefs.automaticUpdates = 1;
    store.setValue(kOptions, "Automatic updates", "1");
    store.sync();
    return;
  }
  try {
    const double number = ParseStrictNumber(text);
    // Only exactly 0 or 1 changes the tick.
    if (number == 1 || number == 0) prefs.automaticUpdates = static_cast<std::int16_t>(number);
  } catch (const ProgramError&) {
    // Not a number: the tick stays as it is, like any other number.
  }
}

}  // namespace bq
