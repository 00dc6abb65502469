#pragma once
// Daily paths of sun and moon over a place's local day, with their rise, set and transit
// times.
#include <cstdint>
#include <functional>

namespace bq {

// For place 1 or 2: samples SunMoon (method and refraction in force, detail off) every 30 s
// of the place's local day dailyPaths[place - 1].pathDate, from 00:00:00 to 23:59:30 of its
// standard time, into the place's sun and moon paths. While the orrery or the time and date
// window is open it also finds on those samples the rise and set of each body (where the
// apparent altitude of its upper limb crosses 0, linearly interpolated; the sun's
// semidiameter taken as 0.266563888888888878 degree, the moon's as half its apparent
// diameter at the sample) and its transit (the midpoint of the last turn of the day from
// rising to falling); every event not found stays kNoEvent. Only the first rise and the first
// set of the day count, and none in the last half minute. The day count handed to SunMoon is
// 1.5 days greater with calculation method 1, as that method counts.
// A place whose path date is empty is left untouched. While the time and date window is
// open and no search runs, the run ends with the rise and set list's refresh (see
// SetRiseSetTimesHook). A failure (an unreadable date, a method SunMoon does not know, an
// incomplete sample) stops the run with the message of "procedure OrbitCoord of Module Module1";
// the paths keep the samples computed and the events the times found so far.
void OrbitCoord(std::int16_t place);

// Installs what a run ends with while the time and date window is open and no search runs:
// the refresh of that window's rise and set list (RiseSetTimes). The program installs it
// once when it is wired; an empty function removes it.
void SetRiseSetTimesHook(std::function<void()> hook);

}  // namespace bq
