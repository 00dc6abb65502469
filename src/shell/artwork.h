#pragma once
// The program's own pictures, drawn as SVG and built into the program: one toolbar icon per
// button key, and the night-sky backdrop of the splash window and the about box.
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <string_view>

class QPainter;

namespace bq {

// The icon of the toolbar button with that key, rendered crisply at 16 to 48 pixels; a null
// icon when the key has none.
QIcon ToolbarIcon(std::string_view key);

// The icon of that key rendered into a transparent square image of `pixels` a side.
QImage RenderToolbarIcon(std::string_view key, int pixels);

// Paints the backdrop stretched over `target`.
void PaintBackdrop(QPainter& painter, const QRectF& target);

}  // namespace bq
