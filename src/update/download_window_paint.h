#pragma once
// The look of the download progress window: its gradient bands, rounded outline and corner
// region, and its place at the bottom right of the desktop's work area. Pixels throughout,
// y downwards.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

class QImage;
class QPainter;
class QWidget;

namespace bq {

// The bands' colour.
inline const QColor kDownloadBandColour(175, 177, 166);

// Rows y1 to y2 (y2 - y1 + 1 horizontal lines from x1 to x2), the first in the start colour and
// the last in the end colour, each channel (255 - t) * start / 255 + t * end / 255 rounded, with
// t = i * 255 / (y2 - y1) for row y1 + i. The start is white and the end (red, green, blue)
// when fromWhite is nonzero, the other way round otherwise. Nothing when y2 - y1 < 1.
void DrawGradient(QPainter& painter, int red, int green, int blue, int fromWhite, int x1, int y1,
                  int x2, int y2);

// Paints the window's picture, whose size is the window's (it has no border): the bar across
// the top (rows 0 to 32, its black edge on row 32) in two bands, the lower part from row 34 in
// one band, the black and grey rounded outlines, and "Downloading... Please Wait..." in bold
// black at (10, 10) in `font`.
void PaintDownloadWindow(QImage& picture, const QFont& font);

// The window's rounded shape: (0, 0) to the outer size with corners of 25 by 25 pixels.
QRegion RoundedWindowRegion(const QSize& outer);

// The desktop without the task bar, of the screen `window` is on (the primary screen when it
// has none); the whole screen when the platform tells no work area.
QRect GetWorkArea(const QWidget& window);

// The top-left corner that puts a window of outer size `outer` with its right and bottom
// edges on the work area's right and bottom edges.
QPoint BottomRightPlace(const QRect& workArea, const QSize& outer);

}  // namespace bq
