/*
 * Checks that the sky widget gives its canvas the widget's own pixel size and that whatever is
 * drawn on the canvas shows up when the widget is grabbed as an image.
 */
#include "platform/sky_canvas.h"

#include <gtest/gtest.h>

#include "support/qt_application.h"

namespace bq {
namespace {

TEST(SkyCanvas, ShowsItsCanvasAtTheWidgetsSize) {
  test::EnsureQtApplication();
  SkyCanvas widget;
  widget.resize(120, 80);
  widget.show();  // the offscreen platform: nothing appears on a screen
  ASSERT_EQ(widget.canvas().pixelSize(), QSize(120, 80));
  // At 15 twips per pixel this covers pixels 10 to 20, so pixel 15 is green and pixel 25 keeps the
  // black background.
  widget.canvas().fillRectangle(150, 150, 300, 300, QColor(0, 255, 0));
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixelColor(15, 15), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(25, 25), QColor(Qt::black));
}

}  // namespace
}  // namespace bq
