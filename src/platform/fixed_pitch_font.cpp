#include "platform/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace bq {
namespace {

// Large enough that advances which differ in a font's design still differ once rounded.
constexpr int kMeasuringPixels = 100;
constexpr double kTolerancePixels = 0.01;

// Each printable character of `text` once, as a text of its own.
std::vector<QString> PrintableCharacters(const QString& text) {
  std::vector<QString> characters;
  std::set<char32_t> seen;
  for (const char32_t c : text.toUcs4())
    if (QChar::isPrint(c) && seen.insert(c).second)
      characters.push_back(QString::fromUcs4(&c, 1));
  return characters;
}

QString PrintableAscii() {
  QString ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += QLatin1Char(c);
  return ascii;
}

// True when every one of `characters` has the same advance in `font`.
bool SameAdvances(QFont font, const std::vector<QString>& characters) {
  font.setPixelSize(kMeasuringPixels);
  const QFontMetricsF metrics(font);
  const double first = metrics.horizontalAdvance(characters.front());
  for (const QString& c : characters)
    if (std::fabs(metrics.horizontalAdvance(c) - first) > kTolerancePixels) return false;
  return true;
}

// The fonts to try, in the order of preference.
std::vector<QFont> Candidates() {
  std::vector<QFont> fonts;
  const QStringList families = QFontDatabase::families();
  if (families.contains("Courier New")) fonts.emplace_back("Courier New");
  fonts.push_back(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QStringList marked, others;
  for (const QString& family : families)
    if (!QFontDatabase::isPrivateFamily(family))
      (QFontDatabase::isFixedPitch(family) ? marked : others).append(family);
  for (const QString& family : marked + others) fonts.emplace_back(family);
  return fonts;
}

}  // namespace

QFont FixedPitchFont(const QString& text) {
  const std::vector<QString> ascii = PrintableCharacters(PrintableAscii());
  const std::vector<QString> all = PrintableCharacters(PrintableAscii() + text);
  std::optional<QFont> asciiAlike;
  for (const QFont& font : Candidates()) {
    if (!SameAdvances(font, ascii)) continue;
    if (all.size() == ascii.size() || SameAdvances(font, all)) return font;
    if (!asciiAlike) asciiAlike = font;
  }
  return asciiAlike.value_or(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

}  // namespace bq
