#include "dialogs/list_printout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "common/errors.h"
#include "platform/fixed_pitch_font.h"

namespace bq {
namespace {

constexpr int kErrPrinter = 482;
constexpr double kSmallestPoints = 1.0;
constexpr double kShrinkStep = 0.98;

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
  double ascent = 0;
};

TextSetting Setting(const QFont& font, QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  return {font, std::max(metrics.horizontalAdvance(QLatin1Char('-')), 1e-3),
          std::max(metrics.lineSpacing(), 1e-3), metrics.ascent()};
}

// The largest setting of `font`, from its size down, in which `columns` columns and `lines`
// lines fit `area`: the font shrinks until the columns fit, then the line spacing closes up
// to the font's height, and only then the font shrinks further.
TextSetting FitText(QFont font, QPaintDevice* device, const QSizeF& area, int columns,
                    int lines) {
  double points = font.pointSizeF();
  TextSetting s = Setting(font, device);
  const auto shrink = [&] {
    points = std::max(points * kShrinkStep, kSmallestPoints);
    font.setPointSizeF(points);
    s = Setting(font, device);
  };
  while (columns * s.advance > area.width() && points > kSmallestPoints) shrink();
  while (lines * s.pitch > area.height()) {
    const double height = QFontMetricsF(font, device).height();
    if (lines * height <= area.height() || points <= kSmallestPoints) {
      s.pitch = area.height() / lines;
      break;
    }
    shrink();
  }
  return s;
}

// Draws `line` with every run of non-blank characters at its character column.
void DrawLine(QPainter& painter, const std::string& line, const TextSetting& s, double y) {
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string::npos) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    painter.drawText(QPointF(double(start) * s.advance, y),
                     QString::fromStdString(line.substr(start, end - start)));
    start = line.find_first_not_of(' ', end);
  }
}

}  // namespace

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& heading,
                                                 const std::vector<std::string>& list,
                                                 const PageRule& rule) {
  const std::size_t capacity =
      rule.linesPerPage > 0
          ? std::max(std::size_t(rule.linesPerPage), rule.pageHeading.size() + 1)
          : 0;
  std::vector<std::vector<std::string>> pages(1);
  int onPage = 0;  // list lines since the last break
  const auto newPage = [&] {
    pages.push_back(rule.pageHeading);
    onPage = 0;
  };
  const auto put = [&](const std::string& line) {
    if (capacity > 0 && pages.back().size() >= capacity) newPage();
    pages.back().push_back(line);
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
  const auto pages = PrintPages(listing.heading, listing.list, listing.rule);
  std::size_t lines = 1;
  for (const auto& page : pages) lines = std::max(lines, page.size());
  const TextSetting s =
      FitText(ListingFont(listing), &printer, area, listing.fitColumns, int(lines));
  painter.setFont(s.font);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    double y = s.ascent;
    for (const std::string& line : pages[p]) {
      DrawLine(painter, line, s, y);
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
    for (const std::string& line : *lines) columns = std::max(columns, line.size());
  return {std::move(heading), std::move(list), PageRule{kListLinesPerPage},
          QPageLayout::Portrait, points, int(columns)};
}

}  // namespace bq
