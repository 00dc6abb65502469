#pragma once
// A drawing surface measured in twips (15 to a pixel at 96 dpi, y downwards) that keeps its
// drawing in an image. The sky painting draws only through it, so it runs the same with or
// without a window on screen.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QPointF>
#include <memory>
#include <vector>

class QPainter;

namespace bq {

inline constexpr int kTwipsPerPixel = 15;

enum class FillStyle { Solid, Transparent };
enum class LineStyle { Solid, Dotted };
// How drawing meets the pixels: the colour replaces them (mode 13), or each pixel is
// multiplied by the colour, channel by channel (pixel × colour / 255): a grey darkens a
// pixel and keeps its hue.
enum class DrawMode { CopyPen, Multiply };

class TwipsCanvas {
 public:
  // A black surface of `pixels` (at least 1 by 1). Fill style transparent, fill colour and
  // text colour black, line width 1, font "Ariel" 8 pt.
  explicit TwipsCanvas(QSize pixels = QSize(1, 1));
  ~TwipsCanvas();
  TwipsCanvas(const TwipsCanvas&) = delete;
  TwipsCanvas& operator=(const TwipsCanvas&) = delete;

  // New size in pixels; what is drawn stays at its place, new area is black.
  void resize(QSize pixels);
  QSize pixelSize() const { return image_.size(); }
  int widthTwips() const { return image_.width() * kTwipsPerPixel; }
  int heightTwips() const { return image_.height() * kTwipsPerPixel; }

  // The drawing as it stands.
  const QImage& image() const;

  // Every position below is in twips and may lie outside the surface (it is clipped).
  // A position beyond about ±1.6e10 twips, or not finite, raises ProgramError 6 (overflow).

  // Clears the whole surface to black with the background picture over it.
  void clear();
  // The picture that clearing leaves, at the top left at its own size (a null image: none).
  // Takes effect at the next clearing.
  void setBackground(const QImage& picture) { background_ = picture; }
  // Fills the rectangle between two opposite corners, both corners' pixels included.
  void fillRectangle(double x1, double y1, double x2, double y2, QColor colour);
  // A line between two points in the line width.
  void drawLine(double x1, double y1, double x2, double y2, QColor colour);
  // Lines joining each point to the next, as drawLine would draw them one by one, at the cost
  // of a single drawing operation for the stretches that lie on the surface.
  void drawPolyline(const std::vector<QPointF>& points, QColor colour);
  // A circle or an ellipse around (x, y), outlined in `outline` with the line width and
  // filled with the fill colour while the fill style is solid. `radius` is the larger radius:
  // with aspect <= 1 it is the horizontal one and the vertical is aspect * radius; with
  // aspect > 1 it is the vertical one and the horizontal is radius / aspect. A radius below
  // 0 or an aspect not above 0 raises ProgramError 5 (invalid procedure call).
  void drawCircle(double x, double y, double radius, QColor outline, double aspect = 1.0);
  // Fills the area around the starts in the fill colour and the drawing mode: the pixels
  // joined to one of them side by side, up to pixels of `border` and the surface's edges. The
  // area is found before it is painted, and each of its pixels is painted once. A start off
  // the surface or on a border pixel fills nothing.
  void fillToBorder(const std::vector<QPointF>& starts, QColor border);

  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle style) { fillStyle_ = style; }
  QColor fillColour() const { return fillColour_; }
  void setFillColour(QColor colour) { fillColour_ = colour; }
  // Line width in pixels, 1 or more (else ProgramError 5).
  void setLineWidth(int pixels);
  void setLineStyle(LineStyle style) { lineStyle_ = style; }
  DrawMode drawMode() const { return drawMode_; }
  void setDrawMode(DrawMode mode);
  void setTextColour(QColor colour) { textColour_ = colour; }

  // Writes `text` in the text colour and font with its top-left corner at (x, y).
  void drawText(double x, double y, const QString& text);
  // The width of `text` in the current font, in twips.
  double textWidth(const QString& text) const;

  // The font: a name that does not exist on this system falls back to the default face.
  void setFontName(const QString& name) { font_.setFamily(name); }
  double fontSize() const { return font_.pointSizeF(); }  // points
  void setFontSize(double points);  // above 0, else ProgramError 5
  void setFontBold(bool on) { font_.setBold(on); }
  void setFontItalic(bool on) { font_.setItalic(on); }

 private:
  QPainter& painter();
  void endPainting() const;
  // Sets the pen for lines and outlines in `colour` and the line width, unless it is set.
  void usePen(QPainter& paint, QColor colour) const;

  QImage image_;
  // Kept open between operations (opening one per operation costs more than most of the
  // operations themselves); closed before the image is read or resized.
  mutable std::unique_ptr<QPainter> painter_;
  FillStyle fillStyle_ = FillStyle::Transparent;
  QColor fillColour_ = Qt::black;
  QColor textColour_ = Qt::black;
  int lineWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
  DrawMode drawMode_ = DrawMode::CopyPen;
  QImage background_;
  QFont font_;
};

}  // namespace bq
