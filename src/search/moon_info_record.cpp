/*
 * Gathers the moons list head from program state and writes the head and the rows to a line sink,
 * either as a results file or as print lines. RecordMoonInfo passes the head to WriteSearchHeader
 * and then prints each row at tab stops, turning any std::exception from the sink into a -1
 * result.
 */
#include "search/moon_info_record.h"

#include <exception>

namespace bq {

SearchHeaderInputs MoonInfoHead(const ProgramState& state, const std::string& now) {
  SearchHeaderInputs head;
  head.place1 = state.place1;
  head.place2 = state.place2;
  head.daylightSaving = state.daylightSaving;
  head.params = state.searchProgress.resultsSearchParams;
  head.searchRunning = state.windows.moonSearchRunning != 0;
  head.now = now;
  return head;
}

std::int16_t RecordMoonInfo(const SearchHeaderInputs& head, const std::vector<MoonListRow>& rows,
                            int pmode, const LineSink& sink) {
  // Only pmode 0 gives the results-file form; any other value prints lines.
  const RowBreak rowBreak = pmode == 0 ? RowBreak::FollowOnLine : RowBreak::NewLine;
  const std::string prefix = pmode == 0 ? "," : "";
  try {
    WriteSearchHeader(head, rowBreak, sink);
    for (const MoonListRow& row : rows)
      PrintAtTabStops({row.moon, prefix + row.place, prefix + row.month, prefix + row.date,
                       prefix + row.time, prefix + row.zone, prefix + row.diffEmsoyee,
                       prefix + row.diffAmiti, prefix + row.diffNewOld},
                      rowBreak, sink);
    if (pmode == 0) sink("");
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

}  // namespace bq
