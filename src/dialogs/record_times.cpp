#include "dialogs/record_times.h"

#include <string>

#include "common/module1.h"
#include "common/script_buffer.h"

namespace bq {

void RecordTimes() {
  const Module1State& state = module1();
  const std::string date = state.instant.displayedDate;
  const std::string time = state.instant.displayedTime;
  const std::string dst = std::to_string(state.daylightSaving);
  AppendScriptLine("[DateTime]");
  AppendScriptLine(date);
  AppendScriptLine(time);
  AppendScriptLine(dst);
}

}  // namespace bq
