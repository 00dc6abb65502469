#include "platform/outlined_label.h"

#include <QPainter>
#include <QPainterPath>

namespace bq {
namespace {

constexpr double kOutlineWidth = 3;  // pixels, half of it outside the letters

}  // namespace

OutlinedLabel::OutlinedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void OutlinedLabel::paintEvent(QPaintEvent*) {
  // Left-aligned and centred in height, as a plain label places its text.
  const QRect box = contentsRect();
  const QFontMetrics metrics(font());
  QPainterPath letters;
  letters.addText(box.left() + kOutlineWidth / 2,
                  box.top() + (box.height() - metrics.height()) / 2.0 + metrics.ascent(), font(),
                  text());
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(letters, QPen(Qt::black, kOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                                   Qt::RoundJoin));
  painter.fillPath(letters, Qt::white);
}

}  // namespace bq
