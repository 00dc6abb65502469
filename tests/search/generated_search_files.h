#pragma once
// Big search files made with the program's own writers, for the tests and benchmarks that
// open them: a moladim file at the first place and a results file for the places and table in
// force, each of any number of rows with texts that differ from row to row.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "search/molad_record.h"
#include "search/moladim_file.h"
#include "search/moon_info_record.h"
#include "search/result_rows.h"
#include "search/results_file.h"

namespace bq::test {

// The date text of row `i`: some day of the years 1700 to 2199.
inline std::string GeneratedDate(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", 1 + i % 12, 1 + i % 28, 1700 + i / 12 % 500);
  return text;
}

inline std::string GeneratedTime(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", i % 24, i % 60, i * 7 % 60);
  return text;
}

// A month label of the year lists: "Tishrey, 5362", "Cheshvan, 5362" and so on.
inline std::string GeneratedMonth(int i) {
  static const char* const kMonths[] = {"Tishrey", "Cheshvan", "Kislev", "Teves",
                                        "Shevat",  "Adar",     "Nisan",  "Iyar",
                                        "Sivan",   "Tamuz",    "Av",     "Elul"};
  return std::string(kMonths[i % 12]) + ", " + std::to_string(5362 + i / 12 % 639);
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a moladim file of `count` records at the first place; returns its rows as the
// moladim list shows them.
inline std::vector<MoladListRow> WriteGeneratedMoladimFile(const std::string& path, int count) {
  const ProgramState& state = programState();
  MoladimPlace place;
  place.place = state.place1;
  place.daylightSaving = state.daylightSaving;
  std::vector<std::string> lines;
  std::vector<MoladListRow> rows;
  for (int i = 0; i < count; ++i) {
    const std::string date = GeneratedDate(i), time = GeneratedTime(i);
    const std::string difference = FormatDayDifference(0.25 + i % 7 * 0.01, false);
    lines.push_back(MoladRecordLine({GeneratedMonth(i), date, time,
                                     DayCountInForce(date, time, 2.0f), "UT+2 " + difference,
                                     1000.0 + i}));
    rows.push_back({GeneratedMonth(i), date, time, "UT+2", ShownMoladDifference(difference)});
  }
  WriteBytes(path, MoladimFileText(place, lines));
  return rows;
}

// Writes a results file of `count` table rows (two moon rows, then a difference row, over and
// over) for the places and table in force; returns the rows written, as the moons list shows
// them.
inline std::vector<MoonListRow> WriteGeneratedResultsFile(const std::string& path, int count) {
  ProgramState& state = programState();
  state.searchProgress.resultsSearchParams = state.searchParams;
  std::vector<MoonListRow> rows;
  for (int i = 0; i < count; ++i) {
    const std::string& place = (i / 3 % 2 == 0 ? state.place1 : state.place2).name;
    if (i % 3 == 2)
      rows.push_back({"", place, "", "", "", "", "", "", "1 day 10:00:00 hms"});
    else
      rows.push_back({i % 3 == 0 ? "Old" : "New", place, GeneratedMonth(i), GeneratedDate(i),
                      GeneratedTime(i), "UT+2", "1 day 03:20:00 hms earlier",
                      "0 days 22:10:05 hms later", ""});
  }
  std::string bytes;
  const auto line = [&](const std::string& text) { bytes += text + "\r\n"; };
  RecordMoonInfo(MoonInfoHead(state, "12/1/2023 10:00:00 AM"), rows, 0, line);
  for (const std::string& text : ResultsFileTail({"moon record"}, state.searchParams)) line(text);
  WriteBytes(path, bytes);
  return rows;
}

}  // namespace bq::test
