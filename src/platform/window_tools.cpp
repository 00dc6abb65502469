/*
 * Converts between pixels and twips, centres a window on the main window in twips, and shows
 * registered windows through the registry and the kept-on-top routines.
 */
#include "platform/window_tools.h"

#include <QApplication>
#include <QWidget>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "platform/kept_on_top.h"
#include "platform/twips_canvas.h"
#include "platform/window_registry.h"

namespace bq {

double PixelsToTwips(int pixels) { return double(pixels) * kTwipsPerPixel; }

// E.g. 22.5 twips is 1.5 pixels, which rounds to 2.
int TwipsToPixels(double twips) { return ToInt32(twips / kTwipsPerPixel); }

std::optional<QPoint> CenteredPosition(const TwipsRect& main, double width, double height) {
  try {
    // E.g. main left 1000 and width 9000, window 3000 wide: 4500 + 1000 - 1500 = 4000.
    const std::int32_t left = ToInt32(main.width * 0.5 + main.left - width * 0.5);
    const std::int32_t top = ToInt32(main.height * 0.5 + main.top - height * 0.5);
    return QPoint(left, top);
  } catch (const ProgramError&) {
    return std::nullopt;
  }
}

QWidget* ShowWindow(const std::string& name) {
  QWidget* window = windowRegistry().load(name);
  if (window) ShowAboveKeptOnTop(*window);
  return window;
}

QWidget* ShowWindowOnTop(const std::string& name) {
  QWidget* window = windowRegistry().load(name);
  if (!window) return nullptr;
  KeepOnTop(*window, true);
  ShowAboveKeptOnTop(*window);
  return window;
}

QWidget* FindLoadedWindow(const QString& objectName) {
  // When several top-level windows share the name, the first one listed wins.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == objectName) return widget;
  return nullptr;
}

}  // namespace bq
