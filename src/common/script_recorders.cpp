#include "common/script_recorders.h"

#include "common/module1.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"

namespace bq {

void RecordTimeLapse() {
  const auto& f = module1().clock.timeLapseFields;
  AppendScriptLine("[TimeLapse]");
  for (int index : {5, 1, 2, 3, 4}) AppendScriptLine(ShortNumber(f[index]));
}

namespace {

void AppendViewValues() {
  const auto& views = module1().views;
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
  const Module1State& m = module1();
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
