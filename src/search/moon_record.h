#pragma once
// The texts of a crescent found by the search's second step: its zone label, the line of the
// crescent work file "\Moons.txt", its row of the moons list, and the three lines held back
// for the old-and-new separation criterion.
#include <array>
#include <string>

#include "search/result_rows.h"

namespace bq {

// A crescent found at the displayed instant.
struct MoonFound {
  std::string placeName;
  bool old = true;                     // an old moon (last visible) or a new one (first visible)
  std::string monthLabel;              // "Elul, 5783"
  std::string date, time;              // the displayed instant, first place's standard time
  float zone = 2;                      // the first place's standard zone, hours
  double t = 0;                        // day value of the instant
  double amitiDay = 0;                 // day value of the candidate's molad amiti
  std::string emsoyeeText, amitiText;  // difference texts (", 0 days 01:02:03 hms later")
};

// " UT+2", " UT", " UT-5": the zone label with its leading blank.
std::string MoonZoneLabel(float zone);

// The work file's record line (without CR LF): label, date, time, t, the molad amiti's day
// value and the two difference texts, texts in double quotes.
std::string MoonRecordLine(const MoonFound& moon);

// The moons list's row of the crescent.
MoonListRow MoonRow(const MoonFound& moon);

// The visibility line, the emsoyee line and the amiti line, in that order.
std::array<std::string, 3> PendingMoonLines(const MoonFound& moon);

}  // namespace bq
