/*
 * Paints and places the download window. DrawGradient fills rows with a blend between white and a
 * colour. PaintDownloadWindow lays three such bands, two rounded outlines and a title into the
 * window's cached picture, and RoundedWindowRegion cuts the window to the same rounded shape.
 * GetWorkArea and BottomRightPlace put the window in the bottom-right corner of its screen.
 */
#include "update/download_window_paint.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace bq {

void DrawGradient(QPainter& painter, int red, int green, int blue, int fromWhite, int x1, int y1,
                  int x2, int y2) {
  const int d = y2 - y1;
  // Returning here also keeps the division that computes t from being by zero.
  if (d < 1) return;
  const QColor white(255, 255, 255), given(red, green, blue);
  const QColor start = fromWhite ? white : given;
  const QColor end = fromWhite ? given : white;
  const auto channel = [](double t, int from, int to) {
    // Each channel is blended linearly: halfway from white (255) to 175, t is 127.5, which gives
    // 127.5 + 87.5 = 215.
    return int(std::nearbyint((255 - t) * from / 255 + t * to / 255));
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The bound includes d, so a band from row 0 to row 16 draws 17 lines.
  for (int i = 0; i <= d; ++i) {
    const double t = i * 255.0 / d;
    painter.setPen(QPen(QColor(channel(t, start.red(), end.red()),
                            channel(t, start.green(), end.green()),
                            channel(t, start.blue(), end.blue())),
                     0));
    painter.drawLine(x1, y1 + i, x2, y1 + i);
  }
  painter.restore();
}

void PaintDownloadWindow(QImage& picture, const QFont& font) {
  const int w = picture.width(), h = picture.height();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 0));
  // The bands drawn next cover this rectangle's top and sides, so only its bottom edge on row 32
  // stays black.
  painter.drawRect(0, 0, w - 1, 32);
  const QColor band = kDownloadBandColour;
  // The first band fades from the colour down to white and the second from white back to the
  // colour, so the two meet in white at rows 16 and 17.
  DrawGradient(painter, band.red(), band.green(), band.blue(), 0, 0, 0, w - 1, 16);
  DrawGradient(painter, band.red(), band.green(), band.blue(), 1, 0, 17, w - 1, 31);
  DrawGradient(painter, band.red(), band.green(), band.blue(), 1, 1, 34, w - 1, h - 1);
  painter.setPen(QPen(Qt::black, 0));
  // The radius of 12.5 gives corners 25 pixels across, the same as the window's mask.
  painter.drawRoundedRect(QRect(0, 0, w - 1, h - 1), 12.5, 12.5);
  painter.setPen(QPen(QColor(167, 167, 167), 0));
  painter.drawRoundedRect(QRect(1, 1, w - 3, h - 3), 12.5, 12.5);
  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(Qt::black);
  painter.drawText(QRect(10, 10, w - 10, h - 10), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QStringLiteral("Downloading... Please Wait..."));
}

QRegion RoundedWindowRegion(const QSize& outer) {
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, outer.width(), outer.height()), 12.5, 12.5);
  // The curved path is flattened to an integer polygon, because the mask region is built from a
  // polygon.
  return QRegion(shape.toFillPolygon().toPolygon());
}

QRect GetWorkArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  // An empty available area falls back to the whole screen.
  return area.isEmpty() ? screen->geometry() : area;
}

QPoint BottomRightPlace(const QRect& workArea, const QSize& outer) {
  // A work area of 1920 by 1040 at (0, 0) and a 346 by 97 window give the corner (1574, 943).
  return {workArea.x() + workArea.width() - outer.width(),
          workArea.y() + workArea.height() - outer.height()};
}

}  // namespace bq
