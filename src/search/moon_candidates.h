#pragma once
// The candidates of the search's second step: the moladim of the first step read from its
// work file "\Search.txt" and checked, and, for every molad, day offset and place, the
// sunrise before (old moon) and the sunset after (new moon) at which the moon is up.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/sun_event_times.h"
#include "common/search_progress.h"

namespace bq {

// A molad amiti as the candidates start from it.
struct MoladEntry {
  std::string amitiDate, amitiTime;  // "mm/dd/yyyy", "HH:mm:ss" in the work file's zone
  double amitiDay = 0;               // day values under the calculation method in force
  double emsoyeeDay = 0;
};

// The work file read against the moladim found: one entry per molad, the file's zone, or
// the message that names the first record that cannot be used.
struct MoladWorkFileReading {
  std::vector<MoladEntry> entries;
  float zone = 0;
  std::string refusal;  // empty when the file is sound
};

// Checks the first `dates.size()` lines of the work file (`lines`, CR LF allowed): six
// fields, numbers in fields 4 and 6, a real date and time, a readable zone, the same zone in
// every record, and field 4 equal (within a second) to the day count of fields 2 and 3 in
// that zone under either method family. Fields 4 and 6 are brought to the method in force.
// `dates` and `times` are the moladim found (moladAmitiDates and moladAmitiTimes).
MoladWorkFileReading ReadMoladWorkFile(const std::vector<std::string>& lines,
                                       const std::vector<std::string>& dates,
                                       const std::vector<std::string>& times);

// The highest day offset: `moonDays` (the days searched on each side of the molad) rounded
// half to even; 2.5 gives 2. Raises ProgramError 6 beyond 16 bits.
int LastDayOffset(double moonDays);

// The build's first progress maximum: moladim x (moonDays + 1) x 2 per searched place;
// `previous` when no place is searched.
float BuildProgressMaximum(std::size_t moladim, double moonDays, std::array<bool, 2> searched,
                           float previous);

// What the build asks of the sky; the program's own routines unless a test replaces them.
struct CandidateSky {
  // Sunrise (angle -90) or sunset (+90) as SunEventTime answers.
  std::function<void(ZmanQuery&)> sunEvent;
  // The moon's refracted altitude (degrees) at `place` (0, 1) for SunMoon's inputs.
  std::function<double(int place, double hours, double day, float zone)> moonAltitude;
};
CandidateSky ProgramSky();

// The build, one molad and day offset at a time, so that the program stays responsive.
class CandidateBuilder {
 public:
  // `built`: the places whose candidates are built; `zone`: the work file's zone.
  CandidateBuilder(std::vector<MoladEntry> moladim, float zone, double moonDays,
                   std::array<bool, 2> built, CandidateSky sky);
  bool done() const { return molad_ >= moladim_.size(); }
  // Adds the candidates of the next molad and day offset to `out`: per place, first the
  // old moon, then the new. Returns how many were dropped with the moon at or below the
  // horizon (those lower the progress maximum).
  int addNext(std::vector<MoonCandidate>& out);

 private:
  // The candidate of `place` at day offset `offset` of molad `molad`, or none.
  std::optional<MoonCandidate> candidate(std::size_t molad, int offset, int place, bool old,
                                         int& dropped) const;

  std::vector<MoladEntry> moladim_;
  float zone_;
  int lastOffset_;
  std::array<bool, 2> built_;
  CandidateSky sky_;
  std::size_t molad_ = 0;
  int offset_ = 0;
};

}  // namespace bq
