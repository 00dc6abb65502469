/*
 * Shows a TwipsCanvas in a widget: painting copies the canvas image, and a resize resizes the
 * canvas before announcing resized.
 */
#include "platform/sky_canvas.h"

#include <QPainter>
#include <QResizeEvent>

namespace bq {

SkyCanvas::SkyCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("skyCanvas");
  // The image covers the whole widget, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkyCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void SkyCanvas::resizeEvent(QResizeEvent* event) {
  canvas_.resize(event->size());
  QWidget::resizeEvent(event);
  emit resized();
}

}  // namespace bq
