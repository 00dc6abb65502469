/*
 * Writes the head of a search result as lines pushed one by one to a LineSink. It starts with a
 * signature line carrying the time stamp, then one comma-separated record per place. Next come the
 * criteria blocks that flags in the parameter table switch on, then the time constant and the
 * column titles at the tab stops. All helpers read fixed cells of SearchParamTable::cells: each
 * place owns eleven cells, and the pair's enable flag sits in cell 22. Nothing is returned; the
 * caller's sink decides where the lines go.
 */
#include "search/search_header.h"

#include "search/search_numbers.h"

namespace bq {
namespace {

// A cell counts as set only when it holds exactly 1.0; any other value, 2 or 0.5 included, leaves
// its line out.
bool On(double cell) { return cell == 1.0; }

// One place's criteria block, `column` 0 or 1.
void PlaceBlock(const PlaceRecord& place, const SearchParamTable& table, int column,
                const char* heading, const LineSink& sink) {
  // Each place owns eleven consecutive cells, so column 0 reads cells 0 to 10 and column 1 reads
  // cells 11 to 21; for column 1, p[2] is cells[13] and its value p[6] is cells[17].
  const double* p = &table.cells[std::size_t(11 * column)];
  sink("");
  sink(heading);
  // In the signed forms a blank stands before each non-negative value; the zone goes through the
  // single-precision form.
  sink(place.name + " lat = " + SignedNumberText(place.latitude) + " lon = " +
       SignedNumberText(place.longitude) + " hgt = " + SignedNumberText(place.height) +
       " Tz = " + SignedSingleText(place.timeZone));
  // Each criterion's flag sits four cells before its value: flags 2 to 5 gate values 6 to 9.
  if (On(p[2])) sink("Minimum solar depression (deg.): " + SignedNumberText(p[6]));
  if (On(p[3]))
    sink("Minimum altitude separation between sun and moon (deg.): " + SignedNumberText(p[7]));
  if (On(p[4]))
    sink("Minimum azimuth separation between sun and moon (deg.): " + SignedNumberText(p[8]));
  if (On(p[5])) sink("Minimum lunar phase: " + SignedNumberText(p[9]));
}

// Unlike PlaceBlock, flags and values here are not in matching order: flag 24 gates value 23, flag
// 25 gates value 27, flag 26 gates value 28.
void PairBlock(const SearchParamTable& table, const LineSink& sink) {
  const auto& p = table.cells;
  sink("");
  sink("-------------Search Parameters for the combination of places-------------");
  if (On(p[24]))
    sink("Minimum separation of old moons from molad (hr.): " + SignedNumberText(p[23]));
  if (On(p[25]))
    sink("Minimum separation of new moons from molad (hr.): " + SignedNumberText(p[27]));
  if (On(p[26]))
    sink("Minimum separation between old and new moons (hr.): " + SignedNumberText(p[28]));
  sink("");
  // Cell 32 picks the molad the separations refer to; a value other than 0, 1 or 2 writes no line,
  // leaving only the blank line above.
  if (p[32] == 0)
    sink("The searched for separations are w.r.t. the molad amiti or the molad emsoyee");
  else if (p[32] == 1)
    sink("The searched for separations are all w.r.t. the molad amiti only");
  else if (p[32] == 2)
    sink("The searched for separations are all w.r.t. the molad emsoyee only");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::string> ResultTitleFields() {
  return {"Moon", "Place", "Molad", "Date", "Time", "Tz", "Time diff. from molad emsoyee",
          "Time diff. from molad amiti", "Time diff. between new-old moons"};
}

void WriteSearchHeader(const SearchHeaderInputs& in, RowBreak rowBreak, const LineSink& sink) {
  const auto& p = in.params.cells;
  // The time stamp follows the signature directly, with no separator.
  sink("BrellQuarnet search results file -- Format Version 2.0 --" + in.now);
  // Unlike the criteria blocks, the place records give longitude before latitude and use the
  // unsigned forms; only the first place's record carries the daylight-saving flag.
  sink(Quoted(in.place1.name) + "," + NumberText(in.place1.longitude) + "," +
       NumberText(in.place1.latitude) + "," + NumberText(in.place1.height) + "," +
       SingleText(in.place1.timeZone) + "," + std::to_string(in.daylightSaving));
  sink(Quoted(in.place2.name) + "," + NumberText(in.place2.longitude) + "," +
       NumberText(in.place2.latitude) + "," + NumberText(in.place2.height) + "," +
       SingleText(in.place2.timeZone));
  if (in.searchRunning) sink("Search started: " + in.now);
  // Each block is written only when its enable cell is exactly 1.0: cell 0 for the first place, 11
  // for the second, 22 for the pair.
  if (On(p[0]))
    PlaceBlock(in.place1, in.params, 0,
               "-------------Search Parameters for 1st place-------------", sink);
  if (On(p[11]))
    PlaceBlock(in.place2, in.params, 1,
               "-------------Search Parameters for 2nd place-------------", sink);
  if (On(p[22])) PairBlock(in.params, sink);
  sink("");
  sink("-------------Time constants-------------");
  sink("Time constant for moon search near sunrise/sunset (min): " + NumberText(p[36]));
  sink("");
  sink("[Search results]");
  sink("");
  // The titles follow the caller's row break, while the rule below is always 185 dashes.
  PrintAtTabStops(ResultTitleFields(), rowBreak, sink);
  sink(std::string(185, '-'));
}

}  // namespace bq
