#pragma once
// The three constellation files of the program folder ("Cnames.csv", "CnamesHebrew.csv",
// "Conlines.csv"): text files of a few header lines and then one comma-separated record per
// line, positions in thousandths of an hour of right ascension and hundredths of a degree of
// declination (J2000), "_" in names standing for a blank.

namespace bq {

// Loads the three files into programState().constellations and sets constellationDataLoaded to -1.
// When any file is missing nothing is loaded and the flag stays 0, without an error. A file
// that cannot be read, ends inside its header lines or holds a record that does not fit its
// layout leaves the catalogue empty and unloaded and raises ProgramError (53 unreadable,
// 62 input past end of file, 13 type mismatch, 6 overflow), so that no part of a damaged
// catalogue is ever drawn.
void OpenConstData();

}  // namespace bq
