#include "common/script_recorders.h"

#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"

namespace bq {

void RecordTimeLapse() {
  const auto& f = programState().clock.timeLapseFields;
  AppendScriptLine("[TimeLapse]");
  for (int index : {5, 1, 2, 3, 4}) AppendScriptLine(ShortNumber(f[index]));
}

namespace {

void AppendViewValues() {
  const auto& views = programState().views;
  for (const PlaceView& v : views) AppendScriptLine(ShortNumber(v.viewAzimuth));
  for (const PlaceView& v : views) AppendScriptLine(ShortNumber(v.viewMode));
  for (const PlaceView& v : views) AppendScriptLine(ShortNumber(v.viewAltitude));
}

}  // namespace

void RecordView() {
  AppendScriptLine("[View]");
  AppendViewValues();
}

void RecordOrients() {
  AppendScriptLine("[Toolbar]");
  AppendScriptLine("[orientations]");
  AppendViewValues();
}

void RecordLocations() {
  const ProgramState& m = programState();
  AppendScriptLine("[Locations]");
  AppendScriptLine(m.place1.name);
  AppendScriptLine(m.place2.name);
  for (const PlaceRecord* p : {&m.place1, &m.place2}) {
    AppendScriptLine(ShortNumber(p->longitude));
    AppendScriptLine(ShortNumber(p->latitude));
    AppendScriptLine(ShortNumber(p->height));
    AppendScriptLine(ShortSingle(p->timeZone));
  }
  AppendScriptLine(ShortNumber(m.daylightSaving));
}

}  // namespace bq
