/*
 * Copies the displayed date, time and daylight-saving flag from the program state into one
 * recorded [DateTime] block of four lines.
 */
#include "dialogs/record_times.h"

#include <string>

#include "common/program_state.h"
#include "common/script_buffer.h"

namespace bq {

void RecordTimes() {
  const ProgramState& state = programState();
  const std::string date = state.instant.displayedDate;
  const std::string time = state.instant.displayedTime;
  const std::string dst = std::to_string(state.daylightSaving);
  RecordScriptLines({"[DateTime]", date, time, dst});
}

}  // namespace bq
