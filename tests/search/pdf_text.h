#pragma once
// The text of a printout in a PDF file, rebuilt from the word boxes `pdftotext -bbox` reads:
// every word at its character column and every line at its line number on its page, empty
// lines kept. The printout must be in one fixed-pitch font and hold, on its first page, a
// rule (of dashes, or another character) that starts at column 1: its width gives the
// column pitch.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bq::test {

struct PdfWord {
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};

inline std::vector<PdfPage> PdfWordBoxes(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-bbox", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression tag(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith("<page")) {
      pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
      continue;
    }
    if (pages.empty()) continue;
    QString text = m.captured(7);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    text.replace("&apos;", "'").replace("&amp;", "&");
    const double x = m.captured(3).toDouble(), y = m.captured(4).toDouble();
    pages.back().words.push_back({x, y, m.captured(5).toDouble() - x,
                                  m.captured(6).toDouble() - y, text.toStdString()});
  }
  return pages;
}

// The words that do not lie wholly within their page, each as "page <n>: <word>".
inline std::vector<std::string> WordsOffPage(const std::vector<PdfPage>& pages) {
  std::vector<std::string> off;
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const PdfWord& w : pages[p].words)
      if (w.x < 0 || w.y < 0 || w.x + w.width > pages[p].width ||
          w.y + w.height > pages[p].height)
        off.push_back("page " + std::to_string(p + 1) + ": " + w.text);
  return off;
}

// The pages' lines; empty when the file cannot be read or has no rule of `ruleCharacter`.
inline std::vector<std::vector<std::string>> PdfTextAtColumns(const QString& pdf,
                                                              char ruleCharacter = '-') {
  const auto pages = PdfWordBoxes(pdf);
  if (pages.empty() || pages[0].words.empty()) return {};
  const PdfWord* rule = nullptr;
  for (const PdfWord& w : pages[0].words)
    if (w.text.find_first_not_of(ruleCharacter) == std::string::npos &&
        (!rule || w.text.size() > rule->text.size()))
      rule = &w;
  if (!rule) return {};
  const double pitch = rule->width / double(rule->text.size());
  const double left = rule->x;
  std::vector<double> ys;
  for (const PdfWord& w : pages[0].words) ys.push_back(w.y);
  std::sort(ys.begin(), ys.end());
  double lineStep = 1e9;
  for (std::size_t i = 1; i < ys.size(); ++i)
    if (ys[i] - ys[i - 1] > 0.5) lineStep = std::min(lineStep, ys[i] - ys[i - 1]);
  const double top = ys.front();
  std::vector<std::vector<std::string>> text;
  for (const auto& page : pages) {
    std::vector<std::string>& lines = text.emplace_back();
    for (const PdfWord& w : page.words) {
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

// The smallest size, in points, that text of `pdf` is set in: each font size its compressed
// content streams set, times the scales of the text matrix and of the page's matrix (the
// last one set); 0 where the file holds no text.
inline double PdfSmallestTextPoints(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  static const QRegularExpression operators(
      R"re((-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) -?[\d.]+ -?[\d.]+ (cm|Tm)\b)re"
      R"re(|\bBT\b|([\d.]+) Tf\b)re");
  double smallest = 0;
  for (qsizetype at = bytes.indexOf("stream"); at >= 0; at = bytes.indexOf("stream", at)) {
    const qsizetype start = bytes.indexOf('\n', at) + 1;
    const qsizetype end = bytes.indexOf("endstream", start);
    if (start <= 0 || end < 0) break;
    const qsizetype dictionary = bytes.lastIndexOf("<<", at);
    const QByteArray keys = bytes.mid(dictionary, at - dictionary);
    at = end + 9;
    if (!keys.contains("/FlateDecode") || keys.contains("/Length1")) continue;  // a font file
    // The zlib data behind the four bytes of expected length that qUncompress reads first
    // (65536, a guess: it grows its buffer where needed).
    QByteArray compressed(4, '\0');
    compressed[1] = 1;
    compressed += bytes.mid(start, end - start);
    const QString content = QString::fromLatin1(qUncompress(compressed));
    double page = 1, text = 1;
    for (auto it = operators.globalMatch(content); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const double scale =
          std::sqrt(std::abs(m.captured(1).toDouble() * m.captured(4).toDouble() -
                             m.captured(2).toDouble() * m.captured(3).toDouble()));
      if (m.captured(5) == "cm") {
        page = scale;
      } else if (m.captured(5) == "Tm") {
        text = scale;
      } else if (m.captured(0) == "BT") {
        text = 1;
      } else {
        const double points = m.captured(6).toDouble() * text * page;
        if (smallest == 0 || points < smallest) smallest = points;
      }
    }
  }
  return smallest;
}

}  // namespace bq::test
