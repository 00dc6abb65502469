#include "search/result_rows.h"

#include <algorithm>
#include <cctype>

#include "common/date_texts.h"
#include "common/errors.h"
#include "common/utf8_texts.h"

namespace bq {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool Holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The characters of UTF-8 `text`: its bytes but those that continue a character.
std::size_t CharacterCount(const std::string& text) {
  return std::size_t(std::count_if(text.begin(), text.end(),
                                   [](unsigned char c) { return !IsUtf8ContinuationByte(c); }));
}

// `count` characters of UTF-8 `text` from `skip` characters after byte `at`, "" past the end.
// Counted in characters: a file decoded to UTF-8 may hold a no-break space or a direction mark
// where the older layout had one byte, and a cut inside such a character would save bytes
// that no longer read as text.
std::string Piece(const std::string& text, std::size_t at, std::size_t skip,
                  std::size_t count = std::string::npos) {
  const std::size_t start = CharactersOnward(text, at, skip);
  const std::size_t end =
      count == std::string::npos ? text.size() : CharactersOnward(text, start, count);
  return text.substr(start, end - start);
}

// The difference after the last comma of an emsoyee or amiti line, cut before `tail`.
std::string DifferenceAfterLastComma(const std::string& line, const char* tail) {
  const std::size_t comma = line.rfind(',');
  std::string difference = TrimmedText(comma == std::string::npos ? line : line.substr(comma + 1));
  const std::size_t cut = difference.find(tail);
  if (cut != std::string::npos) difference.erase(cut);
  return difference;
}

// The place before " Old moon of "/" New moon of " and the month label from after
// "moon of " to the phrase at `phrase` (0-based).
void CutPlaceAndMonth(const std::string& line, std::size_t phrase, MoonListRow& row) {
  std::size_t moon = line.find(" Old moon of ");
  if (moon == std::string::npos) moon = line.find(" New moon of ");
  if (moon == std::string::npos || moon > phrase) return;
  row.place = TrimmedText(line.substr(0, moon));
  const std::size_t month = moon + std::string(" Old moon of ").size();
  row.month = TrimmedText(line.substr(month, phrase - month));
}

ParsedMoonInfo VisibilityTriple(const std::string& line, const std::string& emsoyeeLine,
                                const std::string& amitiLine) {
  ParsedMoonInfo parsed;
  MoonListRow& row = parsed.row;
  std::size_t phrase = std::string::npos;
  if (Holds(line, "last visible")) {
    row.moon = "Old";
    phrase = line.find(" last visible");
  } else if (Holds(line, "first visible")) {
    row.moon = "New";
    phrase = line.find(" first visible");
  }
  if (phrase == std::string::npos) phrase = line.size();
  CutPlaceAndMonth(line, phrase, row);
  row.date = TrimmedText(Piece(line, phrase, 17, 11));
  row.time = TrimmedText(Piece(line, phrase, 28, 9));
  row.zone = TrimmedText(Piece(line, phrase, 37));
  row.diffEmsoyee = DifferenceAfterLastComma(emsoyeeLine, " than the molad emsoyee");
  row.diffAmiti = DifferenceAfterLastComma(amitiLine, " than the molad amiti");
  parsed.hasRow = true;
  parsed.monthLabel = row.month;
  return parsed;
}

// A comma row read from the right: the last six pieces are date to the difference between
// new and old moons, the month label before them (two pieces, "name, year", when the piece
// before the date holds a year; one empty piece otherwise, in a moon row too, so that a row
// without a month reads back), the place all between the first comma and the label.
ParsedMoonInfo CommaRow(const std::string& line) {
  std::vector<std::size_t> starts{0}, ends;
  for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', at + 1)) {
    ends.push_back(at);
    starts.push_back(at + 1);
  }
  ends.push_back(line.size());
  const std::size_t pieces = starts.size();
  auto span = [&](std::size_t first, std::size_t last) {
    return TrimmedText(line.substr(starts[first], ends[last] - starts[first]));
  };
  ParsedMoonInfo parsed;
  MoonListRow& row = parsed.row;
  const auto tooFew = [] { return ProgramError(kErrSubscript, ErrorDescription(kErrSubscript)); };
  if (pieces < 9) throw tooFew();
  row.moon = span(0, 0);
  const std::size_t labelPieces = span(pieces - 7, pieces - 7).empty() ? 1 : 2;
  if (pieces < 8 + labelPieces) throw tooFew();
  const std::size_t date = pieces - 6;
  const std::size_t label = date - labelPieces;
  row.place = span(1, label - 1);
  row.month = span(label, date - 1);
  row.date = span(date, date);
  row.time = span(date + 1, date + 1);
  row.zone = span(date + 2, date + 2);
  row.diffEmsoyee = span(date + 3, date + 3);
  row.diffAmiti = span(date + 4, date + 4);
  row.diffNewOld = span(date + 5, date + 5);
  parsed.hasRow = true;
  parsed.monthLabel = row.month;
  return parsed;
}

}  // namespace

std::string ShownMoladDifference(const std::string& difference) {
  const std::size_t comma = difference.find(',');
  return comma == std::string::npos ? difference : TrimmedText(difference.substr(comma + 1));
}

std::string CleanedDifference(const std::string& difference) {
  const bool comma = Holds(difference, ",");
  return TrimmedText(comma ? difference.substr(CharactersOnward(difference, 0, 1)) : difference);
}

std::string MoladPictureKey(const std::string& label) {
  const std::string l = Lower(label);
  if (Holds(l, "tishrey")) return "honey";
  if (Holds(l, "elul")) return "shofar";
  if (Holds(l, "kislev")) return "dredel";
  if (Holds(l, "nisan")) return "seder";
  if (Holds(l, "sivan")) return "torah";
  if (Holds(l, "adar ii")) return "humantaschen";
  if (Holds(l, "adar")) return "mask";
  if (Holds(l, "iyar")) return "flag";
  if (Holds(l, "av")) return "book";
  if (Holds(l, "shevat")) return "shevat";
  if (Holds(l, "cheshvan") || Holds(l, "chesvan")) return "chesvan";
  if (Holds(l, "tamuz")) return "tamuz";
  if (Holds(l, "teves")) return "teves";
  return {};
}

std::string MoonPictureKey(const std::string& moon) {
  const std::string kind = Lower(TrimmedText(moon));
  if (kind == "old") return "Moon0";
  if (kind == "new") return "Moon1";
  return {};
}

void PrintAtColumns(const std::vector<std::string>& fields, std::span<const int> columns,
                    RowBreak rowBreak, const LineSink& sink) {
  std::string line;
  std::size_t width = 0;  // in characters, not UTF-8 bytes: the columns line up as shown
  for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
    const std::size_t column = std::size_t(columns[i]);
    if (width >= column) {
      if (rowBreak == RowBreak::NewLine) {
        sink(line);
        line.assign(column - 1, ' ');
        width = column - 1;
      } else {
        line += ' ';
        ++width;
      }
    } else {
      line.append(column - 1 - width, ' ');
      width = column - 1;
    }
    line += fields[i];
    width += CharacterCount(fields[i]);
  }
  sink(line);
}

void PrintAtTabStops(const std::vector<std::string>& fields, RowBreak rowBreak,
                     const LineSink& sink) {
  PrintAtColumns(fields, kResultTabStops, rowBreak, sink);
}

void PrintMoonRow(const MoonListRow& row, int printMode, RowBreak rowBreak,
                  const LineSink& sink) {
  if (printMode == 1) {
    PrintAtTabStops({row.moon, "," + TrimmedText(row.place), "," + TrimmedText(row.month),
                     "," + TrimmedText(row.date), "," + TrimmedText(row.time),
                     "," + TrimmedText(row.zone),
                     "," + CleanedDifference(row.diffEmsoyee),
                     "," + CleanedDifference(row.diffAmiti), ","},
                    rowBreak, sink);
  } else if (printMode == 2) {
    PrintAtTabStops({"", "," + TrimmedText(row.place), ",", ",", ",", ",", ",", ",",
                     "," + CleanedDifference(row.diffNewOld)},
                    rowBreak, sink);
  }
}

ParsedMoonInfo ParseMoonInfo(const std::string& line, const std::string& emsoyeeLine,
                             const std::string& amitiLine, int mode) {
  if (mode == 3) return Holds(line, ",") ? CommaRow(line) : ParsedMoonInfo{};
  if (!line.empty() && !emsoyeeLine.empty() && !amitiLine.empty())
    return VisibilityTriple(line, emsoyeeLine, amitiLine);
  if (Holds(Lower(line), "difference")) {
    ParsedMoonInfo parsed;
    parsed.hasRow = true;
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) parsed.row.diffNewOld = Piece(line, equals, 4);
    return parsed;
  }
  return {};
}

}  // namespace bq
