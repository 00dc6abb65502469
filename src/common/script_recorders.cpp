/*
 * Each recorder reads the current values from programState(), formats them with ShortNumber or
 * ShortSingle, and passes the whole block to RecordScriptLines as one group, so a full recording
 * drops the block entirely rather than a part of it.
 */
#include "common/script_recorders.h"

#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"

namespace bq {

void RecordTimeLapse() {
  const auto& f = programState().clock.timeLapseFields;
  std::vector<std::string> lines{"[TimeLapse]"};
  // Index 5 is written first, then 1 to 4; index 0 is not recorded.
  for (int index : {5, 1, 2, 3, 4}) lines.push_back(ShortNumber(f[index]));
  RecordScriptLines(std::move(lines));
}

namespace {

// `lines` followed by the six values of "[View]", recorded as one group.
void RecordWithViewValues(std::vector<std::string> lines) {
  const auto& views = programState().views;
  // Values are grouped by kind, not by place: every azimuth, then every view code, then every
  // altitude.
  for (const PlaceView& v : views) lines.push_back(ShortNumber(v.viewAzimuth));
  for (const PlaceView& v : views) lines.push_back(ShortNumber(v.viewMode));
  for (const PlaceView& v : views) lines.push_back(ShortNumber(v.viewAltitude));
  RecordScriptLines(std::move(lines));
}

}  // namespace

void RecordView() { RecordWithViewValues({"[View]"}); }

void RecordOrients() { RecordWithViewValues({"[Toolbar]", "[orientations]"}); }

void RecordLocations() {
  const ProgramState& m = programState();
  std::vector<std::string> lines{"[Locations]", m.place1.name, m.place2.name};
  // Each place's four numbers follow both names rather than its own name.
  for (const PlaceRecord* p : {&m.place1, &m.place2}) {
    lines.push_back(ShortNumber(p->longitude));
    lines.push_back(ShortNumber(p->latitude));
    lines.push_back(ShortNumber(p->height));
    lines.push_back(ShortSingle(p->timeZone));
  }
  lines.push_back(ShortNumber(m.daylightSaving));
  RecordScriptLines(std::move(lines));
}

}  // namespace bq
