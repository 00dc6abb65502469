#pragma once
// The rise, transit and set list of the time and date window (lstRiseSet).
#include <string>

#include "calendar/text_list.h"

namespace bq {

// Makes `list` one line per event from each place's DailyEvents, in this order:
// the first place's sunrise, sunset and noon; with the screen split the second place's
// three; an empty line; the first place's moonrise, moonset and lunar transit; with the
// screen split the second place's three. A line is its label, the date the event falls on
// ("mm/dd/yyyy"), ", " and the time "hh:mm:ss" in the place's standard time, whether
// daylight saving is on or not ("Sunrise of 1st place at: 05/14/2008, 04:41:12"); an event
// not found gets its fixed "No ... was detected for the 1st place" line. Noon is the midpoint
// of sunrise and sunset when the sun rises before it sets that day, else the stored transit;
// the lunar transit is the stored one, else the midpoint of moonrise and moonset (the moonset
// taken on the next day when it comes first), on the day that midpoint falls on. The places'
// path dates are read, never changed. A failure (an unreadable path date) is reported as
// "procedure RiseSetTimes of Module Module1"; the list then holds the lines made before it.
void RiseSetTimes(TextList& list, bool splitScreen);

// Reads a line of that list back into the first place's date and time: the date is the
// trimmed text between the line's first ":" and its first ",", the time the trimmed text
// after that ","; a line of the second place is moved by place1Zone - place2Zone hours (with
// ShiftDateTime, which raises ProgramError 13 on unreadable texts). Returns false, with the
// outputs untouched, for a line that holds no time (no "," after a ":").
bool ReadRiseSetLine(const std::string& line, float place1Zone, float place2Zone,
                     std::string& date, std::string& time);

}  // namespace bq
