#pragma once
// The program's own pictures, drawn as SVG and built into the program: one toolbar icon per
// button key, and the night-sky backdrop of the splash window and the about box.
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <string_view>

class QLabel;
class QPainter;
class QString;
class QWidget;

namespace bq {

// The icon of the toolbar button with that key, rendered crisply at 16 to 48 pixels; a null
// icon when the key has none.
QIcon ToolbarIcon(std::string_view key);

// The icon of that key rendered into a transparent square image of `pixels` a side.
QImage RenderToolbarIcon(std::string_view key, int pixels);

// Paints the backdrop stretched over `target`.
void PaintBackdrop(QPainter& painter, const QRectF& target);

// A plain-text label in light letters for the backdrop.
QLabel* SkyLabel(const QString& name, QWidget* parent);
// The program's name as the backdrop's title, bold italic in `pointSize`.
QLabel* SkyTitle(const QString& name, QWidget* parent, int pointSize);

}  // namespace bq
