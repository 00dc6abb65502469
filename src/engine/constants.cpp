/*
 * Fills the engine tables in programState() at start-up. InitializeConstants installs built-in
 * world zones, horizon sets, the almanac sun set and the almanac lunar constants. It then overlays
 * whatever the recognised sections of the constants file hold. Last it installs the mean-element
 * sun set, the moon orbit elements and the lunar series tables, which the file cannot change.
 * ValueReader turns the file's lines into a stream of numbers that ReadSections consumes section
 * by section. A ProgramError from reading is rethrown with the line reached and then reported,
 * keeping every value read before it.
 */
#include "engine/constants.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/text_numbers.h"
#include "engine/moon_series_47.h"

namespace bq {
namespace {

constexpr const char* kConstantsFileName = "BrellQuarnet_Constants.txt";
// A term count above this cannot come from a real table; reading it would only exhaust memory.
constexpr int kMaxSeriesTerms = 1000;

// The zone bounds are expected to ascend, because InitializeWeatherRegions tests consecutive
// ranges between neighbouring zones.
void InstallBuiltInZonesAndHorizons(EngineTables& t) {
  t.worldZones = {{{20, 55, 320}, {30, 85, 290}, {40, 115, 260}, {50, 145, 230}}};
  t.summerHorizon = {8.899,
                     {2.791796282, 0.5032840405, 0.001353422287, 0.0007065245866, 1.050981251,
                      0.4931095603, -0.02078600882, -0.00315052518}};
  t.winterHorizon = {9.85,
                     {2.779751597, 0.5040818795, 0.001809029729, 0.0007994475831, 1.188723157,
                      0.4911777019, -0.0221410531, -0.003454047139}};
}

// The twelve fields of a sun set in file order, degrees (and plain eccentricities).
using SunSetValues = std::array<double, 12>;

// Maps field 0..11, in file order, to one of twelve two-entry arrays and writes entry `set` (0
// almanac, 1 mean elements). Every field except the eccentricity and its rate is converted from
// degrees by kDeg.
void StoreSunSetField(SunElementSets& s, int set, int field, double value) {
  std::array<double, 2>* fields[12] = {
      &s.sunPerihelionLongitudes, &s.sunPerihelionRates,   &s.sunMeanAnomalies,
      &s.sunMeanAnomalyRates,     &s.sunMeanLongitudes,    &s.sunMeanLongitudeRates,
      &s.sunEccentricities,       &s.sunEccentricityRates, &s.obliquities,
      &s.obliquityRates,          &s.sunCentreTerms1,      &s.sunCentreTerms2};
  const bool plain = field == 6 || field == 7;  // eccentricity and its rate
  (*fields[field])[set] = plain ? value : value * kDeg;
}

void InstallSunSet(SunElementSets& s, int set, const SunSetValues& values) {
  for (int i = 0; i < 12; ++i) StoreSunSetField(s, set, i, values[i]);
}

// Set 0, which the file's almanac section replaces field by field when present.
constexpr SunSetValues kAlmanacSunSet = {282.938353, 4.708e-5,      357.527719, 0.98560028,
                                         280.46061837, 0.98564736629, 0.01670826, -1.2e-9,
                                         23.43928,   -3.6e-7,       1.915,      0.02};
// Set 1 is installed after the file is read, so the file never changes it.
constexpr SunSetValues kMeanElementsSunSet = {282.9404, 4.70935e-5, 356.047, 0.9856002585,
                                              278.9874, 0.985647352, 0.016709, -1.151e-9,
                                              23.4393,  -3.563e-7,   1.915,    0.02};

// Almanac lunar constants in degrees (rates per Julian century); empty cells are zero.
constexpr std::array<double, 45> kAlmanacMoon = {
    218.32, 481267.883,                                             // mean longitude
    6.29,   134.9,      477198.85,  -1.27, 259.2, -413335.38,       // longitude terms 1, 2
    0.66,   235.7,      890534.23,  0.21,  269.9, 954397.7,         // 3, 4
    -0.19,  357.5,      35999.05,   -0.11, 186.6, 966404.05,        // 5, 6
    5.13,   93.3,       483202.03,  0.28,  228.2, 960400.87,        // latitude terms 1, 2
    -0.28,  318.3,      6003.18,    -0.17, 217.6, -407332.2,        // 3, 4
    0.9508,                                                         // parallax constant
    0.0518, 134.9,      477198.85,  0.0095, 259.2, -413335.38,      // parallax terms 1, 2
    0.0078, 235.7,      890534.23,  0.0028, 269.9, 954397.7};       // 3, 4

// Every cell, amplitudes and angles alike, is multiplied by kDeg, as the file section that may
// overwrite these cells also does.
void InstallAlmanacMoon(EngineTables& t) {
  for (std::size_t i = 0; i < kAlmanacMoon.size(); ++i)
    t.almanacMoonConstants[i] = kAlmanacMoon[i] * kDeg;
}

void InstallAlwaysLoaded(EngineTables& t) {
  InstallSunSet(t.sun, 1, kMeanElementsSunSet);
  const double e[9] = {125.1228, -0.0529538083, 5.1454, 318.0634, 0.1643573223,
                       60.2666,  0.0549,        115.3654, 13.0649929509};
  // Entries 5 and 6 are stored as given; all the others are converted by kDeg.
  for (int i = 0; i < 9; ++i) t.moonOrbitElements[i] = (i == 5 || i == 6) ? e[i] : e[i] * kDeg;

  MoonSeriesTables& m = t.moonSeries;
  // The tables are emptied first because the loops below append; without this a second call would
  // double every term.
  m = MoonSeriesTables{};
  m.moonTermCount = static_cast<std::int16_t>(kMoonSeriesTerms);
  for (const MoonLRTerm& a : kMoonTable47A) {
    m.moonLRMultipliers.push_back({double(a.d), double(a.m), double(a.mp), double(a.f)});
    m.moonLTerms.push_back(double(a.sumL));
    m.moonRTerms.push_back(double(a.sumR));
  }
  for (const MoonBTerm& b : kMoonTable47B) {
    m.moonBMultipliers.push_back({double(b.d), double(b.m), double(b.mp), double(b.f)});
    m.moonBTerms.push_back(double(b.sumB));
  }
  m.version = NewTablesVersion();
}

// Reads numbers separated by commas, blanks or line ends from the lines of the file.
class ValueReader {
 public:
  explicit ValueReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // This counts lines, not tokens: it can already be true while rest_ still holds unread tokens of
  // the last line.
  bool atEnd() const { return next_ >= lines_.size(); }
  // The line read last, from 1; 0 before the first.
  std::size_t lineNumber() const { return next_; }
  // Clearing rest_ means that a line read as a header drops any tokens left over from the line
  // before.
  std::string nextLine() {
    if (atEnd()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
    rest_.clear();
    return lines_[next_++];
  }
  // The rest of the line after a section's last value is skipped.
  void skipRestOfLine() { rest_.clear(); }

  double readDouble() { return ParseStrictNumber(nextToken()); }
  float readSingle() { return ToSingle(readDouble()); }
  std::int16_t readInt16() { return ToInt16(readDouble()); }
  std::int32_t readInt32() { return ToInt32(readDouble()); }

 private:
  // Commas, blanks and tabs separate tokens, and a run of them counts as one, so "1,,2" gives 1
  // then 2. Empty lines are passed over. When lines run out, nextLine throws a past-end-of-file
  // error.
  std::string nextToken() {
    for (;;) {
      const auto start = rest_.find_first_not_of(", \t");
      if (start != std::string::npos) {
        const auto end = rest_.find_first_of(", \t", start);
        std::string token = rest_.substr(start, end - start);
        // The separator stays at the front of rest_, and the next call skips it.
        rest_ = end == std::string::npos ? std::string() : rest_.substr(end);
        return token;
      }
      rest_ = nextLine();
    }
  }

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string rest_;
};

std::vector<std::string> ReadLines(std::ifstream& in) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return, so that files with CRLF line ends parse like files with LF
    // line ends even though the file is opened in binary mode.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Only spaces are trimmed, not tabs, so a header padded with a tab matches no section.
std::string TrimBlanks(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A count outside 0..1000 throws a subscript error before readSeriesRecords could loop on it.
int CheckedTermCount(int n) {
  if (n < 0 || n > kMaxSeriesTerms)
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  return n;
}

void ReadSections(ValueReader& in, EngineTables& t) {
  // The count starts at 0, so a series section placed before [highmoon_Nterms] reads no records,
  // and its numbers are then passed over as lines that match no header.
  int fileTermCount = 0;  // the series sections read this many records each
  const auto readSeriesRecords = [&](int perRecord) {
    // The values are checked as 32-bit integers and then dropped. For example, a count of 47 makes
    // a four-per-record section read 188 numbers.
    for (int i = 0; i < fileTermCount * perRecord; ++i) in.readInt32();
  };
  const std::vector<std::pair<std::string, std::function<void()>>> sections = {
      {"[world zones]",
       [&] {
         for (WorldZone& z : t.worldZones) {
           z.bound = in.readInt16();
           z.seasonStart = in.readInt16();
           z.seasonEnd = in.readInt16();
           // The fourth and fifth values of each zone record are read and discarded.
           in.readInt16();
           in.readInt16();
         }
       }},
      {"[menatsum/win.ren]",
       [&] {
         for (HorizonSet* h : {&t.summerHorizon, &t.winterHorizon}) {
           h->shift = in.readDouble();
           for (double& c : h->coefficients) c = in.readDouble();
         }
       }},
      {"[astron. constants - Astron. Almanac]",
       [&] {
         for (int i = 0; i < 12; ++i) StoreSunSetField(t.sun, 0, i, in.readDouble());
         // A thirteenth value is read as a single and discarded.
         in.readSingle();
       }},
      {"[lunar astron. constants - Astron. Almanac]",
       [&] {
         for (double& c : t.almanacMoonConstants) c = in.readDouble() * kDeg;
       }},
      {"[adhoc shift]", [&] { in.readInt16(); }},
      {"[highmoon_Nterms]", [&] { fileTermCount = CheckedTermCount(in.readInt16()); }},
      {"[lrCoeff: Coefficients for L and R terms]", [&] { readSeriesRecords(4); }},
      {"[bCoeff: Coefficients for B terms]", [&] { readSeriesRecords(4); }},
      {"[lTerms]", [&] { readSeriesRecords(1); }},
      {"[rTerms]", [&] { readSeriesRecords(1); }},
      {"[bTerms]", [&] { readSeriesRecords(1); }},
  };
  // Every remaining line is tried as a header, and lines that match none are skipped. A section's
  // values may run over several lines, and whatever follows its last value on that line is
  // dropped. A repeated section is read again, and its later values win.
  while (!in.atEnd()) {
    const std::string header = TrimBlanks(in.nextLine());
    for (const auto& [name, read] : sections) {
      if (header == name) {
        read();
        in.skipRestOfLine();
        break;
      }
    }
  }
}

void LoadConstantsFile(const std::filesystem::path& path, EngineTables& t) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  ValueReader in(ReadLines(file));
  try {
    in.nextLine();
    const std::string line2 = in.nextLine();
    const auto colon = line2.find(':');
    ToInt16(ParseStrictNumber(colon == std::string::npos ? line2 : line2.substr(colon + 1)));
    ReadSections(in, t);
  } catch (const ProgramError& e) {
    // The message names the line, so that the user can mend the file.
    throw ProgramError(e.number(), e.description() + " at line " +
                                       std::to_string(in.lineNumber()) + " of " +
                                       kConstantsFileName);
  }
}

}  // namespace

void InitializeConstants() {
  ProgramState& s = programState();
  EngineTables& t = s.tables;
  s.prefs.refractionMethod = 1;
  // Built-in values first: a section the file lacks keeps them rather than zeros.
  InstallBuiltInZonesAndHorizons(t);
  InstallSunSet(t.sun, 0, kAlmanacSunSet);
  InstallAlmanacMoon(t);
  const auto path = ProgramFile(kConstantsFileName);
  // Only a missing file means the built-in values; one that cannot be checked is read and
  // reported.
  if (CheckFile(path) != FileCheck::Missing) {
    try {
      LoadConstantsFile(path, t);
    } catch (const ProgramError& e) {
      // The error is reported, not rethrown: start-up goes on with file values where reading
      // succeeded and built-in values for everything after the failure.
      ReportError(e, "InitializeConstants", Owner::Module, "Module1");
    }
  }
  // This runs after a failed file too, so these tables are installed in every case.
  InstallAlwaysLoaded(t);
}

void InitializeWeatherRegions() {
  ProgramState& s = programState();
  EngineTables& t = s.tables;
  const auto& z = t.worldZones;
  for (int p = 0; p < 2; ++p) {
    // The sign is dropped, so southern latitudes fall into the same zones as northern ones.
    const double a = std::fabs(s.place(p).latitude);
    int zone = -1;
    // For example, with bounds 20, 30, 40 and 50, a latitude of -35 gives 35, which lies in [30,
    // 40) and selects zone 1. A latitude of 60 selects zone 3, and one of 15 lies below the first
    // bound and gets no zone.
    if (z[0].bound <= a && a < z[1].bound)
      zone = 0;
    else if (z[1].bound <= a && a < z[2].bound)
      zone = 1;
    else if (z[2].bound <= a && a < z[3].bound)
      zone = 2;
    else if (a >= z[3].bound)
      zone = 3;
    // Outside every zone: no season, as at a fresh start (never the previous place's days).
    t.seasonStartDays[p] = zone < 0 ? 0 : z[zone].seasonStart;
    t.seasonEndDays[p] = zone < 0 ? 0 : z[zone].seasonEnd;
  }
}

}  // namespace bq
