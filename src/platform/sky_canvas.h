#pragma once
// The sky canvas: a widget that shows a TwipsCanvas. The drawing is kept in the
// canvas between repaints and follows the widget's size.
#include <QWidget>

#include "platform/twips_canvas.h"

namespace bq {

class SkyCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit SkyCanvas(QWidget* parent = nullptr);

  // The surface the sky painting draws on; call update() afterwards to show it.
  TwipsCanvas& canvas() { return canvas_; }
  const TwipsCanvas& canvas() const { return canvas_; }

 signals:
  // The widget and its surface have their new size (the surface keeps its old drawing).
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TwipsCanvas canvas_;
};

}  // namespace bq
