#include "platform/twips_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/errors.h"

namespace bq {
namespace {

// 96 dots per inch, so that font sizes in points fit the layouts' twips sizes.
constexpr int kDotsPerMetre = 3780;
// Pixel positions are kept well inside what the raster engine handles exactly.
constexpr double kPixelLimit = 1 << 30;

[[noreturn]] void Fail(int number) { throw ProgramError(number, ErrorDescription(number)); }

// The pixel column or row that holds a position in twips (floor, so that pixel p covers the
// twips 15p to 15p + 14); ProgramError 6 beyond the range the surface can address.
double PixelOf(double twips) {
  const double pixel = std::floor(twips / kTwipsPerPixel);
  if (!(std::fabs(pixel) <= kPixelLimit)) Fail(kErrOverflow);
  return pixel;
}

QImage BlankImage(QSize pixels) {
  QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::black);
  return image;
}

// Cuts the segment p-q to the rectangle `box` (Liang-Barsky); false when nothing is left.
bool ClipSegment(QPointF& p, QPointF& q, const QRectF& box) {
  double t0 = 0, t1 = 1;
  const double dx = q.x() - p.x(), dy = q.y() - p.y();
  const double edges[4][2] = {{-dx, p.x() - box.left()},
                              {dx, box.right() - p.x()},
                              {-dy, p.y() - box.top()},
                              {dy, box.bottom() - p.y()}};
  for (const auto& [step, room] : edges) {
    if (step == 0) {
      if (room < 0) return false;
      continue;
    }
    const double t = room / step;
    if (step < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF start = p;
  p = start + t0 * QPointF(dx, dy);
  q = start + t1 * QPointF(dx, dy);
  return true;
}

}  // namespace

TwipsCanvas::TwipsCanvas(QSize pixels) : image_(BlankImage(pixels)) {
  font_.setFamily("Ariel");
  font_.setPointSizeF(8);
}

TwipsCanvas::~TwipsCanvas() { endPainting(); }

QPainter& TwipsCanvas::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    if (drawMode_ == DrawMode::Multiply)
      painter_->setCompositionMode(QPainter::CompositionMode_Multiply);
  }
  return *painter_;
}

void TwipsCanvas::setDrawMode(DrawMode mode) {
  drawMode_ = mode;
  endPainting();  // the next operation opens a painter in the new mode
}

void TwipsCanvas::endPainting() const { painter_.reset(); }

void TwipsCanvas::usePen(QPainter& paint, QColor colour) const {
  const QPen& pen = paint.pen();
  const Qt::PenStyle style = lineStyle_ == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine;
  if (pen.isCosmetic() && pen.color() == colour && pen.width() == lineWidth_ &&
      pen.style() == style)
    return;
  // Cosmetic: with no transformation the same pixels, but thin lines take the raster
  // engine's direct path instead of being stroked as polygons, many times faster.
  QPen fresh(colour, lineWidth_, style);
  fresh.setCosmetic(true);
  paint.setPen(fresh);
}

const QImage& TwipsCanvas::image() const {
  endPainting();
  return image_;
}

void TwipsCanvas::resize(QSize pixels) {
  endPainting();
  QImage resized = BlankImage(pixels);
  QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
}

void TwipsCanvas::clear() {
  QPainter& paint = painter();
  // Clearing replaces the pixels whatever the drawing mode.
  const QPainter::CompositionMode mode = paint.compositionMode();
  paint.setCompositionMode(QPainter::CompositionMode_SourceOver);
  paint.fillRect(image_.rect(), Qt::black);
  if (!background_.isNull()) paint.drawImage(0, 0, background_);
  paint.setCompositionMode(mode);
}

void TwipsCanvas::fillRectangle(double x1, double y1, double x2, double y2, QColor colour) {
  // Corners brought just outside the surface, so far-off rectangles cost nothing.
  const auto clampX = [&](double x) { return std::clamp<double>(x, -1, image_.width()); };
  const auto clampY = [&](double y) { return std::clamp<double>(y, -1, image_.height()); };
  const double px1 = clampX(PixelOf(x1)), px2 = clampX(PixelOf(x2));
  const double py1 = clampY(PixelOf(y1)), py2 = clampY(PixelOf(y2));
  const QRect rect(QPoint(int(std::min(px1, px2)), int(std::min(py1, py2))),
                   QPoint(int(std::max(px1, px2)), int(std::max(py1, py2))));
  painter().fillRect(rect, colour);
}

void TwipsCanvas::drawLine(double x1, double y1, double x2, double y2, QColor colour) {
  QPointF p(PixelOf(x1), PixelOf(y1)), q(PixelOf(x2), PixelOf(y2));
  const double margin = lineWidth_ + 1;
  const QRectF box = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
  if (!box.contains(p) || !box.contains(q)) {
    if (!ClipSegment(p, q, box)) return;
  }
  QPainter& paint = painter();
  usePen(paint, colour);
  paint.drawLine(p, q);
}

void TwipsCanvas::drawPolyline(const std::vector<QPointF>& points, QColor colour) {
  const double margin = lineWidth_ + 1;
  const QRectF box = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
  std::vector<QPointF> run;  // pixel points of a stretch inside the box
  const auto flush = [&] {
    if (run.size() >= 2) {
      QPainter& paint = painter();
      usePen(paint, colour);
      paint.drawPolyline(run.data(), int(run.size()));
    }
    run.clear();
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPointF p(PixelOf(points[i - 1].x()), PixelOf(points[i - 1].y()));
    const QPointF q(PixelOf(points[i].x()), PixelOf(points[i].y()));
    if (box.contains(p) && box.contains(q)) {
      if (run.empty()) run.push_back(p);
      run.push_back(q);
    } else {
      flush();
      drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
    }
  }
  flush();
}

void TwipsCanvas::drawCircle(double x, double y, double radius, QColor outline,
                             double aspect) {
  if (!(radius >= 0) || !(aspect > 0)) Fail(kErrInvalidCall);
  const double rx = (aspect <= 1 ? radius : radius / aspect) / kTwipsPerPixel;
  const double ry = (aspect <= 1 ? radius * aspect : radius) / kTwipsPerPixel;
  // Centred on the middle of the pixel that holds (x, y), like the ends of a line.
  const QPointF centre(PixelOf(x) + 0.5, PixelOf(y) + 0.5);
  const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  const double margin = lineWidth_ + 1;
  if (!bounds.adjusted(-margin, -margin, margin, margin).intersects(image_.rect())) return;
  QPainter& paint = painter();
  usePen(paint, outline);
  if (fillStyle_ == FillStyle::Solid) paint.setBrush(fillColour_);
  else paint.setBrush(Qt::NoBrush);
  paint.drawEllipse(bounds);
}

void TwipsCanvas::fillToBorder(const std::vector<QPointF>& starts, QColor border) {
  const int width = image_.width(), height = image_.height();
  endPainting();
  const QRgb stop = border.rgb() & RGB_MASK;
  const auto at = [&](int cx, int cy) -> QRgb& {
    return reinterpret_cast<QRgb*>(image_.scanLine(cy))[cx];
  };
  // The area first (side-by-side neighbours only, so a one-pixel border line closes it),
  // then its pixels, each once however many starts lie in it.
  std::vector<char> inside(std::size_t(width) * std::size_t(height), 0);
  std::vector<QPoint> todo;
  const auto reach = [&](QPoint p) {
    if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) return;
    char& seen = inside[std::size_t(p.y()) * width + std::size_t(p.x())];
    if (seen || (at(p.x(), p.y()) & RGB_MASK) == stop) return;
    seen = 1;
    todo.push_back(p);
  };
  for (const QPointF& start : starts) {
    const double px = PixelOf(start.x()), py = PixelOf(start.y());
    if (px >= 0 && py >= 0 && px < width && py < height) reach(QPoint(int(px), int(py)));
  }
  std::vector<QPoint> area;
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    area.push_back(p);
    for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
      reach(n);
  }
  const QRgb fill = fillColour_.rgb();
  // Each channel times the fill's over 255, rounded.
  const auto times = [](int channel, int by) { return (channel * by + 127) / 255; };
  for (const QPoint& p : area) {
    QRgb& pixel = at(p.x(), p.y());
    pixel = drawMode_ == DrawMode::Multiply
                ? qRgb(times(qRed(pixel), qRed(fill)), times(qGreen(pixel), qGreen(fill)),
                       times(qBlue(pixel), qBlue(fill)))
                : fill | ~RGB_MASK;
  }
}

void TwipsCanvas::setLineWidth(int pixels) {
  if (pixels < 1) Fail(kErrInvalidCall);
  lineWidth_ = pixels;
}

void TwipsCanvas::setFontSize(double points) {
  if (!(points > 0)) Fail(kErrInvalidCall);
  font_.setPointSizeF(points);
}

void TwipsCanvas::drawText(double x, double y, const QString& text) {
  const double px = PixelOf(x), py = PixelOf(y);
  // A text that starts beyond the surface shows nothing of itself.
  if (px >= image_.width() || py >= image_.height()) return;
  const QFontMetricsF metrics(font_, &image_);
  if (px + metrics.horizontalAdvance(text) < 0 || py + metrics.height() < 0) return;
  QPainter& paint = painter();
  paint.setFont(font_);
  paint.setPen(textColour_);
  paint.drawText(QPointF(px, py + metrics.ascent()), text);
}

double TwipsCanvas::textWidth(const QString& text) const {
  return QFontMetricsF(font_, &image_).horizontalAdvance(text) * kTwipsPerPixel;
}

}  // namespace bq
