#include "dialogs/list_printout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "common/errors.h"

namespace bq {
namespace {

constexpr int kErrPrinter = 482;

}  // namespace

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& heading,
                                                 const std::vector<std::string>& list,
                                                 int linesPerPage) {
  linesPerPage = std::max(linesPerPage, 2);
  std::vector<std::vector<std::string>> pages(1);
  auto put = [&](const std::string& line) {
    if (static_cast<int>(pages.back().size()) >= linesPerPage) pages.push_back({""});
    pages.back().push_back(line);
  };
  for (const std::string& line : heading) put(line);
  int onPage = 0;
  for (const std::string& line : list) {
    if (onPage == kListLinesPerPage) {
      pages.push_back({""});
      onPage = 0;
    }
    const std::size_t pagesBefore = pages.size();
    put(line);
    if (pages.size() != pagesBefore) onPage = 0;
    ++onPage;
  }
  return pages;
}

int PrintListing(QPrinter& printer, const std::vector<std::string>& heading,
                 const std::vector<std::string>& list, double points) {
  printer.setPageOrientation(QPageLayout::Portrait);
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(points);
  QPainter painter;
  if (!painter.begin(&printer)) throw ProgramError(kErrPrinter, "Printer error");
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const int pitch = std::max(metrics.lineSpacing(), 1);
  const int height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  const auto pages = PrintPages(heading, list, height / pitch);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    int y = metrics.ascent();
    for (const std::string& line : pages[p]) {
      painter.drawText(0, y, QString::fromStdString(line));
      y += pitch;
    }
  }
  painter.end();
  return static_cast<int>(pages.size());
}

}  // namespace bq
