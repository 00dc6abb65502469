#pragma once
// Printing a listing of text lines: a heading, then the list, cut into pages by a page rule
// that may repeat headings on every later page; set in a font whose characters all have one
// advance ("Courier New" where it does so), each run of text at its character column or after
// the text before it where that is drawn wider (printed_words.h), and shrunk where needed, down
// to a smallest size, so that every page fits the paper; lines wider than the paper as drawn
// fold onto the next, and at that size a full page breaks.
#include <QPageLayout>
#include <string>
#include <vector>

#include "dialogs/printed_words.h"

class QPrinter;

namespace bq {

// List lines on one page of the time and date window's listings at most; the next page
// begins with an empty line.
inline constexpr int kListLinesPerPage = 86;
// The time and date window's listings stay readable: they never print smaller.
inline constexpr double kSmallestListPoints = 6;

// Where pages and lines break.
struct PageRule {
  // A new page after every this many list lines (0: never by count); it begins only when a
  // list line follows, unless `breakAfterLastLine`.
  int listLinesPerPage = 0;
  bool breakAfterLastLine = false;
  // The most lines a page holds, headings included (0: no limit); a fuller page breaks
  // before the next line. At least one line more than `pageHeading` holds.
  int linesPerPage = 0;
  // The lines that begin every page after the first.
  std::vector<std::string> pageHeading{""};
  // Lines wider than this many columns as printed (0: none) fold onto the next: after the
  // last word that fits, or within a word longer than a line, between two characters
  // (text_columns.h); the blanks at a fold are dropped.
  double foldColumns = 0;
  // How many columns a word takes as printed (printed_words.h); unset, one a character.
  WordColumns wordColumns{};
};

// The lines of each page: `heading`, then `list`, broken by `rule`. A break by count and a
// break by a full page both restart the count; a folded list line counts once.
std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& heading,
                                                 const std::vector<std::string>& list,
                                                 const PageRule& rule);

// A listing and how it is set on paper.
struct Listing {
  std::vector<std::string> heading, list;
  PageRule rule;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double points = 10;  // the largest font size
  // This many columns and the fullest page of `rule` must fit the printable area; the font
  // size, and first the line spacing, shrink until they do, but not below `smallestPoints`:
  // at that size a page breaks where the area is full. Lines wider than the area as printed
  // in the font fold at any size.
  int fitColumns = 0;
  double smallestPoints = 1;
};

// Prints the pages of `listing` on `printer` and ends the document. Returns the number of
// pages. Raises ProgramError 482 (printer error) when the printer cannot be opened.
int PrintListing(QPrinter& printer, const Listing& listing);

// The time and date window's listings: portrait, a new page after every kListLinesPerPage-th
// list line, at `points` size or smaller where the widest line or the fullest page needs it,
// but at kSmallestListPoints at least.
Listing TimeDateListing(std::vector<std::string> heading, std::vector<std::string> list,
                        double points);

}  // namespace bq
