#pragma once
// The rows of the search window's two result lists and their texts: the moladim row and the
// old/new moon row, the cleaning of difference texts, each row's picture key, and the
// printed row of the search result texts at the fixed tab columns. No toolkit here.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bq {

// One line of a text file being written; the caller adds the line end.
using LineSink = std::function<void(const std::string& line)>;

// A row of the moladim list: label "Tishrey, 5784", date "mm/dd/yyyy", time "HH:mm:ss", the
// zone label and step 1's difference text (which begins with a comma).
struct MoladListRow {
  std::string label, date, time, zone, difference;
};

// A row of the old/new moon list: `moon` "Old " or "New " (empty on a difference row), the
// place, the month label, date, time, zone and the three difference texts.
struct MoonListRow {
  std::string moon, place, month, date, time, zone, diffEmsoyee, diffAmiti, diffNewOld;
  bool operator==(const MoonListRow&) const = default;
};

// The 1-based columns of every printed result table.
inline constexpr std::array<int, 9> kResultTabStops{1, 10, 45, 60, 72, 82, 90, 121, 151};

// The moladim list's difference column: the text after the first comma without outer blanks
// when there is a comma, else the text unchanged.
std::string ShownMoladDifference(const std::string& difference);
// The moon list's difference columns: without the first character when the text holds a
// comma anywhere, then without outer blanks.
std::string CleanedDifference(const std::string& difference);

// The picture key of a moladim row by its label ("honey" for Tishrey ...), "" for none.
std::string MoladPictureKey(const std::string& label);
// "Moon0" for an old moon, "Moon1" for a new one, "" otherwise.
std::string MoonPictureKey(const std::string& moon);

// How a printed field that cannot start at its column goes on.
enum class RowBreak {
  // Results file and step-2 log: the field follows after one blank on the same line, so that
  // a comma row never breaks.
  FollowOnLine,
  // Print file: the field starts at its column on a new line.
  NewLine,
};

// Writes `fields` (one per column, in order; extra fields are dropped) as printed lines:
// blanks fill up to each field's 1-based column, counted in characters (a file in a
// single-byte code page keeps its spacing); a field whose column the line already holds
// follows the rule of `rowBreak`.
void PrintAtColumns(const std::vector<std::string>& fields, std::span<const int> columns,
                    RowBreak rowBreak, const LineSink& sink);
// PrintAtColumns at the nine result tab stops.
void PrintAtTabStops(const std::vector<std::string>& fields, RowBreak rowBreak,
                     const LineSink& sink);

// The printed form of a moon row: print mode 1 a moon row, 2 a difference row (place and
// difference between new and old moons only); other modes print nothing. Place, month, date,
// time and zone are written without outer blanks, the differences cleaned.
void PrintMoonRow(const MoonListRow& row, int printMode, RowBreak rowBreak,
                  const LineSink& sink);

// What ParseMoonInfo found: the row to add, when there is one, and the month label it cut
// (stored as searchMonthLabel by its caller; empty for a difference line).
struct ParsedMoonInfo {
  bool hasRow = false;
  MoonListRow row;
  std::string monthLabel;
};

// Takes result text apart. Modes 0 to 2 read a visibility triple (`line` with " last
// visible"/" first visible", and the two lines whose last comma precedes the differences from
// the molad emsoyee and the molad amiti) or a lone difference line (holding "difference" and
// "="); mode 3 reads a comma row of a format 2.0 results file from the right, so that commas
// in a place name survive; a row's month label is read when its year is filled. Anything
// else gives no row. A comma row with too few fields raises ProgramError 9.
ParsedMoonInfo ParseMoonInfo(const std::string& line, const std::string& emsoyeeLine,
                             const std::string& amitiLine, int mode);

}  // namespace bq
