#pragma once
// The text of a printout in a PDF file, rebuilt from the word boxes `pdftotext -bbox` reads:
// every word at its character column and every line at its line number on its page, empty
// lines kept. The printout must be in one fixed-pitch font and hold, on its first page, a
// rule of dashes that starts at column 1: its width gives the column pitch.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bq::test {

struct PdfWord {
  double x = 0, y = 0, width = 0;
  std::string text;
};

inline std::vector<std::vector<PdfWord>> PdfWordBoxes(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-bbox", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression tag(
      R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="[-\d.]+">([^<]*)</word>)re");
  std::vector<std::vector<PdfWord>> pages;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith("<page")) {
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) continue;
    QString text = m.captured(4);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    const double x = m.captured(1).toDouble();
    pages.back().push_back({x, m.captured(2).toDouble(), m.captured(3).toDouble() - x,
                            text.toStdString()});
  }
  return pages;
}

// The pages' lines; empty when the file cannot be read or has no rule of dashes.
inline std::vector<std::vector<std::string>> PdfTextAtColumns(const QString& pdf) {
  const auto pages = PdfWordBoxes(pdf);
  if (pages.empty() || pages[0].empty()) return {};
  const PdfWord* rule = nullptr;
  for (const PdfWord& w : pages[0])
    if (w.text.find_first_not_of('-') == std::string::npos &&
        (!rule || w.text.size() > rule->text.size()))
      rule = &w;
  if (!rule) return {};
  const double pitch = rule->width / double(rule->text.size());
  const double left = rule->x;
  std::vector<double> ys;
  for (const PdfWord& w : pages[0]) ys.push_back(w.y);
  std::sort(ys.begin(), ys.end());
  double lineStep = 1e9;
  for (std::size_t i = 1; i < ys.size(); ++i)
    if (ys[i] - ys[i - 1] > 0.5) lineStep = std::min(lineStep, ys[i] - ys[i - 1]);
  const double top = ys.front();
  std::vector<std::vector<std::string>> text;
  for (const auto& page : pages) {
    std::vector<std::string>& lines = text.emplace_back();
    for (const PdfWord& w : page) {
      const auto line = std::size_t(std::lround((w.y - top) / lineStep));
      const auto column = std::size_t(std::max(0L, std::lround((w.x - left) / pitch)));
      if (lines.size() <= line) lines.resize(line + 1);
      std::string& l = lines[line];
      if (l.size() < column) l.resize(column, ' ');
      l.replace(column, std::min(w.text.size(), l.size() - std::min(l.size(), column)), w.text);
    }
  }
  return text;
}

}  // namespace bq::test
