#pragma once
// The three constellation files of the program folder ("Cnames.csv", "CnamesHebrew.csv",
// "Conlines.csv"): text files of a few header lines and then one comma-separated record per
// line, positions in thousandths of an hour of right ascension and hundredths of a degree of
// declination (J2000), "_" in names standing for a blank.

namespace bq {

// Loads the three files into programState().constellations and sets constellationDataLoaded to -1.
// When any file is missing nothing is loaded and the flag stays 0, without an error. The files
// are read in the order Cnames.csv, CnamesHebrew.csv, Conlines.csv; the first record that does
// not fit its layout (or a file that cannot be read or ends inside its header lines) ends the
// loading: the records read before it stay, the files after it give nothing, and ProgramError
// is raised (53 unreadable, 62 input past end of file, 13 type mismatch, 6 overflow) with the
// line and file named in its description. Each label has a Hebrew name whatever the Hebrew file
// holds: the Hebrew record's at the label's own place, else the zodiac table's for a sign, else
// its English name.
void OpenConstData();

}  // namespace bq
