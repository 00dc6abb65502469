#pragma once
// The compass of the viewing-orientation window (one per place): a compass rose with
// north up, a light cyan needle from the pivot toward the place's view azimuth and a red
// centre mark. Reports left-button releases and pointer moves in twips of the picture.
#include <QWidget>

#include "platform/twips_canvas.h"

namespace bq {

class CompassPicture : public QWidget {
  Q_OBJECT
 public:
  explicit CompassPicture(QWidget* parent = nullptr);

  // Points the needle to `degrees` of azimuth and redraws.
  void setNeedle(double degrees);
  // The drawing as it stands, 3000 by 3030 twips.
  const QImage& image() const { return canvas_.image(); }

 signals:
  void leftReleased(double x, double y);
  void hovered(double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void draw();

  TwipsCanvas canvas_;
  double needle_ = 0;
};

}  // namespace bq
