#include "platform/hud_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "common/astro_constants.h"
#include "platform/twips_canvas.h"

namespace bq {
namespace {

// Where the instruments sit, in twips; the needles and bars are laid out on the same centres.
const QPointF kRoseCentre(450, 497), kHorizonCentre(1450, 497), kIconCentre(1000, 150);
constexpr double kDialRadius = 400, kScaleLength = 350, kIconRadius = 90;
const QRectF kHub(410, 420, 100, 135);
const QColor kFace(200, 200, 200), kInk(0, 0, 0), kSky(135, 206, 250), kGround(0, 160, 0);

// The compass dial with its ticks and N, E, S, W, around the needles' pivot.
void DrawCompassRose(QPainter& p) {
  p.setPen(QPen(kInk, 12));
  p.setBrush(Qt::white);
  p.drawEllipse(kRoseCentre, kDialRadius, kDialRadius);
  for (int k = 0; k < 8; ++k) {  // ticks every 45 degrees, longer at the cardinal points
    const double a = k * 45 * kDeg, inner = k % 2 == 0 ? 300 : 340;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.drawLine(kRoseCentre + inner * dir, kRoseCentre + kDialRadius * dir);
  }
  QFont font;
  font.setPixelSize(150);
  font.setBold(true);
  p.setFont(font);
  const struct { const char* text; QPointF at; } points[] = {
      {"N", {0, -210}}, {"E", {210, 0}}, {"S", {0, 210}}, {"W", {-210, 0}}};
  for (const auto& point : points) {
    const QRectF box(kRoseCentre + point.at - QPointF(90, 90), QSizeF(180, 180));
    p.drawText(box, Qt::AlignCenter, point.text);
  }
}

// The artificial horizon: sky over ground, the altitude scale where the bar stands.
void DrawArtificialHorizon(QPainter& p) {
  QPainterPath dial;
  dial.addEllipse(kHorizonCentre, kDialRadius, kDialRadius);
  p.save();
  p.setClipPath(dial);
  p.fillRect(QRectF(kHorizonCentre.x() - kDialRadius, kHorizonCentre.y() - kDialRadius,
                    2 * kDialRadius, kDialRadius),
             kSky);
  p.fillRect(QRectF(kHorizonCentre.x() - kDialRadius, kHorizonCentre.y(), 2 * kDialRadius,
                    kDialRadius),
             kGround);
  p.restore();
  p.setPen(QPen(kInk, 12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kHorizonCentre, kDialRadius, kDialRadius);
  // The vertical scale: a tick every 30 degrees of altitude, where the bar stands for it.
  const double x = kHorizonCentre.x();
  p.drawLine(QPointF(x, kHorizonCentre.y() - kScaleLength),
             QPointF(x, kHorizonCentre.y() + kScaleLength));
  for (int h = -90; h <= 90; h += 30) {
    const double y = kHorizonCentre.y() - kScaleLength * std::sin(h * kDeg);
    const double half = h == 0 ? 150 : 70;
    p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
  }
}

// The sun with its rays at the top centre.
void DrawSunIcon(QPainter& p) {
  p.setPen(QPen(QColor(255, 200, 0), 16));
  for (int k = 0; k < 8; ++k) {
    const double a = k * 45 * kDeg;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(kIconCentre + 1.2 * kIconRadius * dir, kIconCentre + 1.6 * kIconRadius * dir);
  }
  p.setPen(QPen(kInk, 8));
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(kIconCentre, kIconRadius, kIconRadius);
}

// A moon lit on its right half at the top centre.
void DrawHalfMoonIcon(QPainter& p) {
  p.setPen(QPen(kInk, 8));
  p.setBrush(QColor(80, 80, 80));
  p.drawEllipse(kIconCentre, kIconRadius, kIconRadius);
  p.setBrush(Qt::white);
  const QRectF disc(kIconCentre - QPointF(kIconRadius, kIconRadius),
                    QSizeF(2 * kIconRadius, 2 * kIconRadius));
  p.drawChord(disc, -90 * 16, 180 * 16);
}

// The fixed picture behind the lines, `pixels` in size at `ratio` device pixels per pixel.
QImage DrawBackground(HudIcon icon, QSize pixels, qreal ratio) {
  QImage image(pixels * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kFace);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  DrawCompassRose(p);
  DrawArtificialHorizon(p);
  if (icon == HudIcon::Sun) DrawSunIcon(p);
  else DrawHalfMoonIcon(p);
  return image;
}

}  // namespace

HudLine::HudLine(const QString& name, QColor colour, HudPicture* picture)
    : QObject(picture), colour_(colour) {
  setObjectName(name);
}

void HudLine::setEnds(float x1, float y1, float x2, float y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  static_cast<QWidget*>(parent())->update();
}

HudPicture::HudPicture(const QString& name, HudIcon icon, QWidget* parent)
    : QWidget(parent), icon_(icon) {
  setObjectName(name);
  setToolTip(icon == HudIcon::Sun ? "HUD of sun" : "HUD of moon");
  setFixedSize((kWidthTwips + kTwipsPerPixel - 1) / kTwipsPerPixel,
               (kHeightTwips + kTwipsPerPixel - 1) / kTwipsPerPixel);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

HudLine* HudPicture::addLine(const QString& name, QColor colour) {
  lines_.push_back(new HudLine(name, colour, this));
  update();
  return lines_.back();
}

void HudPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (background_.isNull() || background_.devicePixelRatio() != ratio) {
    background_ = DrawBackground(icon_, size(), ratio);
  }
  QPainter p(this);
  p.drawImage(0, 0, background_);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  for (const HudLine* line : lines_) {
    QPen pen(line->colour(), HudLine::kWidthPixels);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLine(QPointF(line->x1(), line->y1()), QPointF(line->x2(), line->y2()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));  // the hub over the needles' pivot
  p.drawEllipse(kHub);
}

}  // namespace bq
