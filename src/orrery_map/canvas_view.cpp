/*
 * Paints the shared canvas image unscaled at the top left. Each mouse position is turned from
 * widget pixels into twips before it is emitted.
 */
#include "orrery_map/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/twips_canvas.h"

namespace bq {
namespace {

double Twips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace

CanvasView::CanvasView(const TwipsCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  // The image covers the whole fixed-size widget, so Qt need not erase the background before
  // painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.pixelSize());
}

void CanvasView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  // Pixel 10 gives 150 twips. Press and release carry the button, while moves report only the
  // position.
  emit pressed(event->button(), Twips(event->position().x()), Twips(event->position().y()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  emit moved(Twips(event->position().x()), Twips(event->position().y()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button(), Twips(event->position().x()), Twips(event->position().y()));
}

}  // namespace bq
