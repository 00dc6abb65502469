#pragma once
// A picture box over a twips canvas that another object owns: shows the canvas at its own
// size and reports the mouse in twips of the canvas.
#include <QWidget>

namespace bq {

class TwipsCanvas;

class CanvasView : public QWidget {
  Q_OBJECT
 public:
  // `canvas` must outlive the view; the view takes the canvas's size.
  explicit CanvasView(const TwipsCanvas& canvas, QWidget* parent = nullptr);

 signals:
  // Positions in twips (15 to a pixel) from the canvas's top left.
  void pressed(Qt::MouseButton button, double x, double y);
  void moved(double x, double y);
  void released(Qt::MouseButton button, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const TwipsCanvas& canvas_;
};

}  // namespace bq
