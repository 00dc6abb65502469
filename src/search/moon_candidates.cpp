/*
 * Checks the molad work file's records against the moladim found in step 1 and brings their day
 * values to the method in force, then builds the step 2 candidates from them. ReadMoladWorkFile
 * yields the entries and the shared zone that CandidateBuilder takes. Each addNext call handles
 * one molad and one day offset, running the offset from 0 to the last offset before moving to the
 * next molad. It asks a CandidateSky for sunrise or sunset and the moon's altitude; these routines
 * are passed in, and ProgramSky supplies the program's own.
 */
#include "search/moon_candidates.h"

#include <cmath>

#include "calendar/shift_date_time.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "engine/sun_moon.h"
#include "search/molad_record.h"

namespace bq {
namespace {

// Zones beyond 14 hours either way are rejected, and so is NaN, since the negated comparison fails
// for it.
constexpr double kWidestZone = 14;  // hours either side of Greenwich

// The reason record `line` cannot be used, or none; `entry`, `zone` and `firstZone` are
// filled from it.
std::optional<std::string> CheckRecord(const std::string& line, MoladEntry& entry, float& zone,
                                       const std::optional<float>& firstZone) {
  // The checks run in order and return the first failing reason; `entry` and `zone` are written
  // only when every check passes.
  const std::optional<MoladRecord> record = ParseMoladRecord(line);
  if (!record) return "it does not hold six fields with numbers in the fourth and sixth";
  const std::optional<float> recordZone = RecordZone(*record);
  if (!recordZone || !(std::fabs(*recordZone) <= kWidestZone))
    return "its fifth field names no time zone";
  // Every record after the first must carry exactly the first record's zone value.
  if (firstZone && *recordZone != *firstZone)
    return "its time zone differs from the first record's";
  std::string date = record->date, time = record->time;
  double dayCount = 0;
  std::int16_t dayOfYear = 0;
  try {
    // The day count of the record's date and time in its own zone; a read error becomes a reason
    // instead of propagating.
    DaysSinceJ2000Text(date, time, *recordZone, dayCount, dayOfYear);
  } catch (const ProgramError&) {
    return "its date or time cannot be read";
  }
  const std::optional<double> shift = RecordMethodShift(*record, dayCount);
  if (!shift) return "its day count does not fit its date and time";
  // Both day values are moved by the same shift.
  entry.amitiDay = record->instant - *shift;
  entry.emsoyeeDay = record->emsoyeeInstant - *shift;
  zone = *recordZone;
  return std::nullopt;
}

double ProgramMoonAltitude(int place, double hours, double day, float zone) {
  const PlaceRecord& where = programState().place(place);
  SunMoonResult result;
  // A SunMoon failure is reported as an overflow.
  if (!SunMoon({hours, day, zone, where.longitude, where.latitude, where.height}, result, -1))
    throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  return result.moonAltitude;
}

}  // namespace

MoladWorkFileReading ReadMoladWorkFile(const std::vector<std::string>& lines,
                                       const std::vector<std::string>& dates,
                                       const std::vector<std::string>& times) {
  MoladWorkFileReading reading;
  std::optional<float> firstZone;
  // Record i is checked against dates[i] and times[i]; lines beyond dates.size() are never looked
  // at.
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::string name = "Record " + std::to_string(i + 1) + " of \"Search.txt\"";
    if (i >= lines.size() || i >= times.size()) {
      reading.refusal = name + " is missing: the file holds fewer moladim than were found.";
      // A refusal never comes with entries: the ones already read are cleared.
      reading.entries.clear();
      return reading;
    }
    MoladEntry entry{dates[i], times[i], 0, 0};
    float zone = 0;
    if (const auto why = CheckRecord(lines[i], entry, zone, firstZone)) {
      reading.refusal = name + " cannot be used: " + *why + ".";
      reading.entries.clear();
      return reading;
    }
    // The first record that passes fixes the zone all later records must match.
    firstZone = zone;
    reading.entries.push_back(entry);
  }
  // With no dates no record is read, and the zone is 0.
  reading.zone = firstZone.value_or(0);
  return reading;
}

int LastDayOffset(double moonDays) {
  // Under the default rounding mode nearbyint rounds half to even: 2.5 gives 2, 3.5 gives 4. The
  // negated test also rejects NaN, and a negative result gives -1, which leaves the builder with
  // nothing to build.
  const double last = std::nearbyint(moonDays);
  if (!(last <= 32767)) throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  return last < 0 ? -1 : int(last);
}

float BuildProgressMaximum(std::size_t moladim, double moonDays, std::array<bool, 2> searched,
                           float previous) {
  const int places = int(searched[0]) + int(searched[1]);
  if (places == 0) return previous;
  // Example: 10 moladim, moonDays 3 and both places give 10 × 4 × 2 × 2 = 160.
  return float(double(moladim) * (moonDays + 1) * 2 * places);
}

CandidateSky ProgramSky() { return {SunEventTime, ProgramMoonAltitude}; }

CandidateBuilder::CandidateBuilder(std::vector<MoladEntry> moladim, float zone, double moonDays,
                                   std::array<bool, 2> built, CandidateSky sky)
    : moladim_(std::move(moladim)),
      zone_(zone),
      lastOffset_(LastDayOffset(moonDays)),
      built_(built),
      sky_(std::move(sky)) {
  // With no offsets the builder starts already done.
  if (lastOffset_ < 0) molad_ = moladim_.size();
}

int CandidateBuilder::addNext(std::vector<MoonCandidate>& out) {
  int dropped = 0;
  if (done()) return dropped;
  // Order per call: place 0 old, place 0 new, place 1 old, place 1 new, skipping places not built.
  for (int place = 0; place < 2; ++place) {
    if (!built_[std::size_t(place)]) continue;
    for (bool old : {true, false})
      if (auto c = candidate(molad_, offset_, place, old, dropped)) out.push_back(*c);
  }
  // With a last offset of 2: offsets 0, 1 and 2 of molad 0, then offset 0 of molad 1.
  if (++offset_ > lastOffset_) {
    offset_ = 0;
    ++molad_;
  }
  return dropped;
}

std::optional<MoonCandidate> CandidateBuilder::candidate(std::size_t molad, int offset, int place,
                                                         bool old, int& dropped) const {
  ProgramState& s = programState();
  const MoladEntry& entry = moladim_[molad];
  const float standardZone = s.place(place).timeZone;
  // The zone the event times are in: one hour more while daylight saving is on.
  const float zoneInUse = standardZone - float(s.daylightSaving);
  std::string date = entry.amitiDate, time = entry.amitiTime;
  std::int16_t dayOfYear = 0;
  double hours = 0;
  // The shift moves from the work file's zone to the place's standard zone, plus a whole day per
  // offset: back for an old moon, forward for a new one. Example: zones 2 and 2, offset 3, old
  // moon gives -72 hours.
  ShiftDateTime(double(standardZone - zone_) + (old ? -24.0 : 24.0) * offset, date, time, dayOfYear,
                hours);
  ZmanQuery q;
  q.dateText = date;
  q.dayOfYear = dayOfYear;
  // Sunrise for an old moon, sunset for a new one.
  q.angle = old ? -90.0f : 90.0f;
  q.placeIndex = std::int16_t(place);
  sky_.sunEvent(q);
  // A noEvent of -1 yields no candidate and is not counted in `dropped`.
  if (q.noEvent == -1) return std::nullopt;
  if (q.timeText.empty()) throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  // An altitude at or below zero, or NaN, drops the candidate and counts it.
  if (!(sky_.moonAltitude(place, q.clockHours, q.dayCount, zoneInUse) > 0)) {
    ++dropped;
    return std::nullopt;
  }
  MoonCandidate c;
  c.date = date;
  c.time = q.timeText;
  // The event time moves from the zone in use to the first place's standard zone, so all
  // candidates share one clock.
  ShiftDateTime(double(s.place1.timeZone - zoneInUse), c.date, c.time, dayOfYear, hours);
  c.place = std::int16_t(place);
  const auto number = std::int16_t(molad + 1);
  // The sign gives the kind (positive old, negative new), and the magnitude is the molad index
  // plus 1.
  c.moladNumber = old ? number : std::int16_t(-number);
  c.amitiDay = entry.amitiDay;
  c.emsoyeeDay = entry.emsoyeeDay;
  c.eventDay = q.dayCount;
  return c;
}

}  // namespace bq
