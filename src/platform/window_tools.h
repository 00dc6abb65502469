#pragma once
// Window tools that need no main window: twips conversions (15 twips to a pixel), centring
// arithmetic, showing registered windows and finding a loaded one. Windows are shown by the
// rule of kept_on_top.h, whose routines the window tools' users share.
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

#include "platform/kept_on_top.h"

class QWidget;

namespace bq {

double PixelsToTwips(int pixels);
// Rounded half to even; ProgramError 6 (overflow) outside the 32-bit range.
int TwipsToPixels(double twips);

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};
// The top-left corner, in twips, that centres a window of `width` by `height` twips on
// `main`: main width / 2 + main left - width / 2, likewise for the top, each rounded half to
// even into 32 bits; nothing when either falls outside the 32-bit range.
std::optional<QPoint> CenteredPosition(const TwipsRect& main, double width, double height);

// Loads the registered window `name` and shows it as ShowAboveKeptOnTop does; nullptr when it
// is not registered.
QWidget* ShowWindow(const std::string& name);
// The same, and keeps it on top by itself without moving or resizing it.
QWidget* ShowWindowOnTop(const std::string& name);
// The loaded top-level window with that object name, nullptr when none.
QWidget* FindLoadedWindow(const QString& objectName);

}  // namespace bq
