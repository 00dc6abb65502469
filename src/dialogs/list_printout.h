#pragma once
// Printing a list of text lines as the time and date window prints its Hebrew year lists:
// portrait, "Courier New", a heading and then the list, a new page after every 86th list line.
#include <string>
#include <vector>

class QPrinter;

namespace bq {

// List lines on one page at most; the next page begins with an empty line.
inline constexpr int kListLinesPerPage = 86;

// The lines of each page: the heading, then the list, starting a new page (that begins with
// an empty line) after every kListLinesPerPage-th list line, and also wherever a page already
// holds `linesPerPage` lines (at least 2), so that no line runs off the paper.
std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& heading,
                                                 const std::vector<std::string>& list,
                                                 int linesPerPage);

// Prints the pages of `heading` and `list` on `printer` in portrait, in "Courier New" of
// `points` size (a monospaced face stands in where it is missing), and ends the document.
// Returns the number of pages. Raises ProgramError 482 (printer error) when the printer
// cannot be opened.
int PrintListing(QPrinter& printer, const std::vector<std::string>& heading,
                 const std::vector<std::string>& list, double points);

}  // namespace bq
