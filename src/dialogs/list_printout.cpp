#include "dialogs/list_printout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <string_view>

#include "common/errors.h"
#include "dialogs/text_columns.h"
#include "platform/fixed_pitch_font.h"

namespace bq {
namespace {

constexpr int kErrPrinter = 482;
constexpr double kShrinkStep = 0.98;
// A word measured whole may pass its characters' advances by rounding; far less than the eye
// sees.
constexpr double kRoundingColumns = 1e-3;

// A font that sets every character of `listing` with one advance, at its `points`.
QFont ListingFont(const Listing& listing) {
  QString text;
  for (const auto* lines : {&listing.heading, &listing.list, &listing.rule.pageHeading})
    for (const std::string& line : *lines) text += QString::fromStdString(line);
  QFont font = FixedPitchFont(text);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(listing.points);
  return font;
}

// The font and spacing a listing is printed in, in the printer's device pixels.
struct TextSetting {
  QFont font;
  double advance = 1;  // one character column
  double pitch = 1;    // one line
  double height = 1;   // the font's own, the closest lines may stand
  double ascent = 0;
};

TextSetting Setting(const QFont& font, QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  return {font, std::max(metrics.horizontalAdvance(QLatin1Char('-')), 1e-3),
          std::max(metrics.lineSpacing(), 1e-3), std::max(metrics.height(), 1e-3),
          metrics.ascent()};
}

// The largest setting of `font`, from its size down to `smallest` points, in which `columns`
// columns and `lines` lines closed up to the font's height fit `area`: the font shrinks until
// the columns fit, then until the lines do.
TextSetting FitText(QFont font, QPaintDevice* device, const QSizeF& area, int columns,
                    int lines, double smallest) {
  double points = font.pointSizeF();
  TextSetting s = Setting(font, device);
  const auto shrink = [&] {
    points = std::max(points * kShrinkStep, smallest);
    font.setPointSizeF(points);
    s = Setting(font, device);
  };
  while (columns * s.advance > area.width() && points > smallest) shrink();
  while (lines * s.height > area.height() && points > smallest) shrink();
  return s;
}

int FullestPage(const std::vector<std::vector<std::string>>& pages) {
  std::size_t lines = 1;
  for (const auto& page : pages) lines = std::max(lines, page.size());
  return int(lines);
}

// How many columns `line` takes as printed by `rule`.
double PrintedColumnsByRule(std::string_view line, const PageRule& rule) {
  if (rule.wordColumns) return PrintedColumns(line, rule.wordColumns);
  return PrintedColumns(line, [](std::string_view word) { return double(ColumnCount(word)); });
}

// The end of the longest start of `line`, cut between characters, that prints within `columns`
// columns by `rule`; the first character at least.
std::size_t FittingEnd(std::string_view line, double columns, const PageRule& rule) {
  std::size_t fits = 1, over = ColumnCount(line);  // characters
  while (over > fits + 1) {
    const std::size_t middle = fits + (over - fits) / 2;
    if (PrintedColumnsByRule(line.substr(0, ColumnsEnd(line, middle)), rule) <= columns)
      fits = middle;
    else
      over = middle;
  }
  return ColumnsEnd(line, fits);
}

// The pieces `line` prints in by `rule`; see PageRule::foldColumns.
std::vector<std::string> Folded(std::string line, const PageRule& rule) {
  std::vector<std::string> pieces;
  while (rule.foldColumns > 0 && PrintedColumnsByRule(line, rule) > rule.foldColumns) {
    line.erase(line.find_last_not_of(' ') + 1);  // trailing blanks print nothing
    const std::size_t limit = FittingEnd(line, rule.foldColumns, rule);
    if (limit >= line.size()) break;  // one character wider than a line
    std::size_t cut = line.rfind(' ', limit);
    if (cut == std::string::npos || cut < line.find_first_not_of(' ')) cut = limit;
    std::string piece = line.substr(0, cut);
    piece.erase(piece.find_last_not_of(' ') + 1);
    pieces.push_back(std::move(piece));
    line.erase(0, line.find_first_not_of(' ', cut));
  }
  pieces.push_back(std::move(line));
  return pieces;
}

// Draws the words of `line` where printed_words.h places them.
void DrawLine(QPainter& painter, const std::string& line, const TextSetting& s,
              const WordColumns& columnsOf, double y) {
  for (const PlacedWord& word : PlaceWords(line, columnsOf))
    painter.drawText(QPointF(word.column * s.advance, y),
                     QString::fromStdString(line.substr(word.start, word.end - word.start)));
}

}  // namespace

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& heading,
                                                 const std::vector<std::string>& list,
                                                 const PageRule& rule) {
  std::vector<std::string> pageHeading;
  for (const std::string& line : rule.pageHeading)
    for (std::string& piece : Folded(line, rule)) pageHeading.push_back(std::move(piece));
  const std::size_t capacity =
      rule.linesPerPage > 0 ? std::max(std::size_t(rule.linesPerPage), pageHeading.size() + 1)
                            : 0;
  std::vector<std::vector<std::string>> pages(1);
  int onPage = 0;  // list lines since the last break
  const auto newPage = [&] {
    pages.push_back(pageHeading);
    onPage = 0;
  };
  const auto put = [&](const std::string& line) {
    for (std::string& piece : Folded(line, rule)) {
      if (capacity > 0 && pages.back().size() >= capacity) newPage();
      pages.back().push_back(std::move(piece));
    }
  };
  for (const std::string& line : heading) put(line);
  for (std::size_t i = 0; i < list.size(); ++i) {
    put(list[i]);
    ++onPage;
    if (rule.listLinesPerPage > 0 && onPage == rule.listLinesPerPage &&
        (i + 1 < list.size() || rule.breakAfterLastLine))
      newPage();
  }
  return pages;
}

int PrintListing(QPrinter& printer, const Listing& listing) {
  printer.setPageOrientation(listing.orientation);
  QPainter painter;
  if (!painter.begin(&printer)) throw ProgramError(kErrPrinter, "Printer error");
  const QSizeF area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  auto pages = PrintPages(listing.heading, listing.list, listing.rule);
  TextSetting s = FitText(ListingFont(listing), &printer, area, listing.fitColumns,
                          FullestPage(pages), listing.smallestPoints);
  // Lines wider than the area as printed in the font, and what does not fit at the smallest
  // size, fold onto more lines and pages.
  const QFontMetricsF metrics(s.font, &printer);
  PageRule rule = listing.rule;
  rule.wordColumns = [&](std::string_view word) {
    return metrics.horizontalAdvance(QString::fromUtf8(word.data(), qsizetype(word.size()))) /
           s.advance;
  };
  rule.foldColumns = area.width() / s.advance + kRoundingColumns;
  const int lines = std::max(int(area.height() / s.height), 1);
  rule.linesPerPage = rule.linesPerPage > 0 ? std::min(rule.linesPerPage, lines) : lines;
  pages = PrintPages(listing.heading, listing.list, rule);
  const int fullest = FullestPage(pages);
  if (fullest * s.pitch > area.height()) s.pitch = std::max(area.height() / fullest, s.height);
  painter.setFont(s.font);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    double y = s.ascent;
    for (const std::string& line : pages[p]) {
      DrawLine(painter, line, s, rule.wordColumns, y);
      y += s.pitch;
    }
  }
  painter.end();
  return int(pages.size());
}

Listing TimeDateListing(std::vector<std::string> heading, std::vector<std::string> list,
                        double points) {
  std::size_t columns = 0;
  for (const auto* lines : {&heading, &list})
    for (const std::string& line : *lines) columns = std::max(columns, ColumnCount(line));
  return {std::move(heading), std::move(list), PageRule{kListLinesPerPage},
          QPageLayout::Portrait, points, int(columns), kSmallestListPoints};
}

}  // namespace bq
