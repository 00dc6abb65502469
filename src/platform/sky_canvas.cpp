#include "platform/sky_canvas.h"

#include <QPainter>
#include <QResizeEvent>

namespace bq {

SkyCanvas::SkyCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(Qt::black);
}

void SkyCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void SkyCanvas::resizeEvent(QResizeEvent* event) {
  // Keep what is drawn; the new area starts black until the next drawing.
  QImage resized(event->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  resized.fill(Qt::black);
  QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
  QWidget::resizeEvent(event);
}

}  // namespace bq
