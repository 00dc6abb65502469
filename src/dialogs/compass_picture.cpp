/*
 * Draws the compass into an offscreen twips canvas and copies it to the widget on paint. The
 * constructor and setNeedle redraw the whole canvas through draw, which paints the rose first so
 * the needle and the red centre mark lie on top of it; paintEvent only copies the finished image.
 * Mouse positions are scaled from widget pixels to twips before they are emitted, matching the
 * units the geometry functions take.
 */
#include "dialogs/compass_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "dialogs/compass_geometry.h"

namespace bq {
namespace {

const QColor kRoseBackground(236, 233, 216);
const QColor kRoseInk(60, 60, 60);
const QColor kNeedleColour(128, 255, 255);
constexpr double kRoseRadius = 1150;  // twips
constexpr int kNeedleWidthPixels = 4;

// The rose: a ring, a tick every 10 degrees (longer every 30) and the four cardinal letters.
void DrawRose(TwipsCanvas& canvas) {
  canvas.fillRectangle(0, 0, kCompassWidthTwips, kCompassHeightTwips, kRoseBackground);
  canvas.setLineWidth(1);
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.drawCircle(kCompassPivotX, kCompassPivotY, kRoseRadius, kRoseInk);
  for (int degrees = 0; degrees < 360; degrees += 10) {
    // Ticks at multiples of 30 degrees start 150 twips inside the ring and the rest 70; for
    // example 30 degrees spans 1000 to 1150 twips from the pivot.
    const double inner = kRoseRadius - (degrees % 30 == 0 ? 150 : 70);
    const TwipsPoint end = NeedleEnd(degrees);
    // NeedleEnd gives a point 1140 twips from the pivot, so dividing by that length leaves a unit
    // direction, which is then scaled to the tick's inner radius and to the ring.
    const double dx = (end.x - kCompassPivotX) / kNeedleLengthTwips;
    const double dy = (end.y - kCompassPivotY) / kNeedleLengthTwips;
    canvas.drawLine(kCompassPivotX + inner * dx, kCompassPivotY + inner * dy,
                    kCompassPivotX + kRoseRadius * dx, kCompassPivotY + kRoseRadius * dy, kRoseInk);
  }
  canvas.setTextColour(kRoseInk);
  canvas.setFontBold(true);
  const std::array<std::pair<const char*, int>, 4> letters{
      {{"N", 0}, {"E", 90}, {"S", 180}, {"W", 270}}};
  constexpr double kLetterHeight = 180;
  for (const auto& [letter, degrees] : letters) {
    const TwipsPoint end = NeedleEnd(degrees);
    const double dx = (end.x - kCompassPivotX) / kNeedleLengthTwips;
    const double dy = (end.y - kCompassPivotY) / kNeedleLengthTwips;
    // Letters sit 130 twips outside the ring, centred on that point by half their measured width
    // and half an assumed 180-twip height.
    const double r = kRoseRadius + 130;
    canvas.drawText(kCompassPivotX + r * dx - canvas.textWidth(letter) / 2,
                    kCompassPivotY + r * dy - kLetterHeight / 2, letter);
  }
}

}  // namespace

CompassPicture::CompassPicture(QWidget* parent)
    : QWidget(parent),
      canvas_(QSize(kCompassWidthTwips / kTwipsPerPixel, kCompassHeightTwips / kTwipsPerPixel)) {
  setFixedSize(canvas_.pixelSize());
  // Tracking makes mouseMoveEvent fire with no button pressed, so hovered is emitted on every
  // move.
  setMouseTracking(true);
  setToolTip("click to choose an azimuth (degrees)");
  draw();
}

void CompassPicture::setNeedle(double degrees) {
  // An unchanged azimuth skips the full redraw and repaint.
  if (degrees == needle_) return;
  needle_ = degrees;
  draw();
  update();
}

void CompassPicture::draw() {
  // The rose fills the whole canvas with its background first, which erases the previous needle.
  DrawRose(canvas_);
  const TwipsPoint end = NeedleEnd(needle_);
  canvas_.setLineWidth(kNeedleWidthPixels);
  canvas_.drawLine(kCompassPivotX, kCompassPivotY, end.x, end.y, kNeedleColour);
  canvas_.setLineWidth(1);
  // The centre mark comes after the needle so that it covers the needle's base.
  canvas_.setFillStyle(FillStyle::Solid);
  canvas_.setFillColour(Qt::red);
  canvas_.drawCircle(kCompassPivotX, kCompassPivotY, kCompassCentreMarkTwips / 2, Qt::red);
  canvas_.setFillStyle(FillStyle::Transparent);
}

void CompassPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void CompassPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position() * kTwipsPerPixel;
  emit leftReleased(at.x(), at.y());
}

void CompassPicture::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  emit hovered(at.x(), at.y());
}

}  // namespace bq
