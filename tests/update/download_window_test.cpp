// The progress window's look and place, and how its bar takes the progress reports.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include "support/qt_application.h"
#include "update/download_window_paint.h"
#include "update/download_window.h"

namespace bq::test {
namespace {

constexpr QRgb kPaper = 0xff123456;  // a background none of the drawing uses

QImage Paper(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kPaper);
  return image;
}

TEST(DrawGradient, DrawsOneLinePerRowFromStartToEnd) {
  QImage image = Paper(6, 20);
  {
    QPainter painter(&image);
    DrawGradient(painter, 175, 177, 166, 1, 1, 4, 4, 14);  // white to the band colour
  }
  EXPECT_EQ(image.pixel(2, 3), kPaper);    // above y1
  EXPECT_EQ(image.pixel(2, 15), kPaper);   // below y2
  EXPECT_EQ(image.pixel(0, 9), kPaper);    // left of x1
  EXPECT_EQ(image.pixel(5, 9), kPaper);    // right of x2
  EXPECT_EQ(image.pixel(1, 4), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(4, 14), qRgb(175, 177, 166));
  // Halfway (t = 127.5) each channel is the mean, 210.5 rounding to the even 210.
  EXPECT_EQ(image.pixel(3, 9), qRgb(215, 216, 210));
  {
    QPainter painter(&image);
    DrawGradient(painter, 0, 0, 0, 0, 0, 17, 5, 17);  // a single row: nothing
  }
  EXPECT_EQ(image.pixel(2, 17), kPaper);
}

TEST(DownloadWindowPicture, BandsEdgesAndOutline) {
  EnsureQtApplication();
  const int w = 346, h = 97;
  QImage picture = Paper(w, h);
  PaintDownloadWindow(picture, QFont());
  const int x = w - 30;  // clear of the title text and the rounded corners
  // Row 2 of the first band (t = 31.875 of 255, from the band colour to white).
  EXPECT_EQ(picture.pixel(x, 2), qRgb(185, 187, 177));
  EXPECT_EQ(picture.pixel(x, 16), qRgb(255, 255, 255));   // top band ends white
  EXPECT_EQ(picture.pixel(x, 17), qRgb(255, 255, 255));   // the second band starts white
  EXPECT_EQ(picture.pixel(x, 31), qRgb(175, 177, 166));   // and ends in the band colour
  EXPECT_EQ(picture.pixel(x, 32), qRgb(0, 0, 0));         // the bar's black edge
  EXPECT_EQ(picture.pixel(x, 33), kPaper);                // the window's background
  EXPECT_EQ(picture.pixel(x, 34), qRgb(255, 255, 255));   // the lower band starts white
  EXPECT_EQ(picture.pixel(0, 60), qRgb(0, 0, 0));         // the black outline
  EXPECT_EQ(picture.pixel(1, 60), qRgb(167, 167, 167));   // the grey one inside it
  EXPECT_EQ(picture.pixel(w - 1, 60), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(w / 2, h - 1), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(w / 2, h - 2), qRgb(167, 167, 167));
  // The title: some black in the first band near (10, 10), none further right.
  bool title = false;
  for (int y = 10; y < 31; ++y)
    for (int tx = 10; tx < 60; ++tx) title = title || picture.pixel(tx, y) == qRgb(0, 0, 0);
  EXPECT_TRUE(title);

  const QRegion shape = RoundedWindowRegion(QSize(w, h));
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(w - 1, h - 1)));
  EXPECT_TRUE(shape.contains(QPoint(w / 2, 0)));
  EXPECT_TRUE(shape.contains(QPoint(0, h / 2)));
}

TEST(DownloadWindow, SitsInTheBottomRightCornerOfTheWorkArea) {
  EnsureQtApplication();
  EXPECT_EQ(BottomRightPlace(QRect(0, 0, 1024, 728), QSize(346, 97)), QPoint(678, 631));
  EXPECT_EQ(BottomRightPlace(QRect(100, 40, 800, 600), QSize(346, 97)), QPoint(554, 543));
  DownloadWindow window({});
  window.showDownload({}, nullptr);  // no entry: shown, then closed
  EXPECT_EQ(window.frameGeometry().bottomRight(), GetWorkArea(window).bottomRight());
  EXPECT_EQ(window.size(), QSize(346, 97));
  EXPECT_EQ(window.result(), std::nullopt);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.progressLabel()->text(), "Checking For Cached Copy...");
}

TEST(DownloadWindow, TheBarTakesOnlyConsistentReports) {
  EnsureQtApplication();
  DownloadWindow window({});
  QProgressBar& bar = *window.progressBar();
  window.mydl_KelDLProg(5, 10);
  EXPECT_EQ(bar.maximum(), 10);
  EXPECT_EQ(bar.value(), 5);
  window.mydl_KelDLProg(20, 10);  // more than the total
  window.mydl_KelDLProg(-1, 10);
  window.mydl_KelDLProg(3, 0);  // no total
  EXPECT_EQ(bar.maximum(), 10);
  EXPECT_EQ(bar.value(), 5);
  const qint64 big = 6'000'000'000;  // beyond the bar's int: the proportion is kept
  window.mydl_KelDLProg(big / 4, big);
  EXPECT_NEAR(double(bar.value()) / bar.maximum(), 0.25, 1e-6);
}

}  // namespace
}  // namespace bq::test
