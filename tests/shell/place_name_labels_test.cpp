// The place names over the sky: readable whatever colour the sky has.
#include <QLabel>
#include <cmath>

#include "platform/sky_canvas.h"
#include "shell/window_helpers.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

// The relative luminance of a colour and the contrast ratio of two, as the usual guidelines
// for readable text define them (4.5 or more reads well).
double Luminance(const QColor& c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class PlaceNameLabelsTest : public ShellTest {};

TEST_F(PlaceNameLabelsTest, ANameReadsOnEverySkyColour) {
  window->resize(1000, 700);
  window->show();
  ShowPlaceName(0, "Jerusalem");
  QLabel& label = *window->firstPlaceLabel();
  label.move(40, 40);
  label.show();
  // The night, the twilights, the eclipses and the day, palest last.
  const QColor skies[] = {QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 0, 255),
                          QColor(128, 128, 255), QColor(255, 192, 255), QColor(0, 192, 192),
                          QColor(64, 255, 255),  QColor(160, 255, 255), QColor(187, 255, 255),
                          QColor(224, 255, 255)};
  for (const QColor& sky : skies) {
    TwipsCanvas& canvas = window->skyCanvas()->canvas();
    canvas.fillRectangle(0, 0, canvas.widthTwips(), canvas.heightTwips(), sky);
    const QImage shot = window->skyCanvas()->grab(label.geometry()).toImage();
    int readable = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) readable += Contrast(shot.pixelColor(x, y), sky) >= 4.5;
    EXPECT_GE(readable, 60) << "sky " << sky.name().toStdString();
  }
}

}  // namespace
}  // namespace bq::test
