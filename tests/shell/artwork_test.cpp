// The program's own pictures: one legible icon per toolbar button, and the backdrop.
#include <QImage>
#include <QPainter>
#include <set>

#include "shell/artwork.h"
#include "shell/toolbar_buttons.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

// Pixels of the image that are at least half opaque.
int InkedPixels(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) >= 128;
  return inked;
}

TEST(Artwork, EveryButtonHasItsOwnIconLegibleAt24Pixels) {
  EnsureApplication();
  std::set<QByteArray> seen;
  for (const ToolbarButtonSpec& button : kToolbarButtons) {
    if (button.action == ButtonAction::Separator || button.key == "Zoom") continue;
    SCOPED_TRACE(std::string(button.key));
    const QImage icon = RenderToolbarIcon(button.key, 24);
    ASSERT_FALSE(icon.isNull());
    // Enough drawn to read, and not a filled square: a shape on a clear ground.
    const int inked = InkedPixels(icon);
    EXPECT_GT(inked, 24 * 24 / 8);
    EXPECT_LT(inked, 24 * 24);
    const QByteArray bytes(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes());
    EXPECT_TRUE(seen.insert(bytes).second) << "looks like another button's icon";
  }
  EXPECT_TRUE(RenderToolbarIcon("no such key", 24).isNull());
}

TEST(Artwork, BackdropIsANightSkyOverDarkGround) {
  EnsureApplication();
  QImage image(480, 320, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PaintBackdrop(painter, image.rect());
  painter.end();
  const QColor top = image.pixelColor(240, 5), ground = image.pixelColor(240, 310);
  EXPECT_LT(top.lightness(), 60);
  EXPECT_GT(top.blue(), top.red());
  EXPECT_LT(ground.lightness(), 30);
  // The crescent is bright on its lit (right) side.
  EXPECT_GT(image.pixelColor(419, 82).lightness(), 200);
}

}  // namespace
}  // namespace bq::test
