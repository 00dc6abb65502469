#pragma once
// The values the search window lets into its criteria table (SearchParamTable), so that a
// table read from a file is held to what the window's Accept and option buttons allow.

namespace bq {

// The shortest clock step of a search, in minutes: the clock shows whole seconds, so a
// shorter step may never move it and the search would never end.
inline constexpr double kShortestSearchStep = 1.0 / 60;

// Whether cell `cell` (0..43) may hold `value`: a molad quantity (cells 10 and 21) and the
// reference molad of the separations (cell 32) only 0, 1 or 2, the values of their option
// buttons; a clock step (cells 33 to 36) only from kShortestSearchStep up; any other cell any
// number.
bool SearchCellAccepted(int cell, double value);

// Whether `value` is a step of 0 in cell `cell`: what a table never recorded holds. A reader
// keeps the value in force for it, as the window keeps its box, without a word.
bool UnrecordedSearchStep(int cell, double value);

}  // namespace bq
