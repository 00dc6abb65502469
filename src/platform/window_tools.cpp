#include "platform/window_tools.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "platform/twips_canvas.h"
#include "platform/window_registry.h"

namespace bq {

double PixelsToTwips(int pixels) { return double(pixels) * kTwipsPerPixel; }

int TwipsToPixels(double twips) { return ToInt32(twips / kTwipsPerPixel); }

std::optional<QPoint> CenteredPosition(const TwipsRect& main, double width, double height) {
  try {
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

void KeepOnTop(QWidget& window, bool onTop) {
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  // Changing the flags re-creates the native window, hidden; keep where and whether it was.
  const bool wasVisible = window.isVisible();
  const QRect where = window.geometry();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (wasVisible) {
    window.setGeometry(where);
    window.show();
  }
}

QWidget* ShowWindowOnTop(const std::string& name) {
  QWidget* window = windowRegistry().load(name);
  if (!window) return nullptr;
  KeepOnTop(*window, true);
  ShowAboveKeptOnTop(*window);
  return window;
}

bool OtherWindowKeptOnTop(const QWidget& window) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [&window](const QWidget* other) {
    return other != &window && other->isVisible() &&
           other->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

void ShowAboveKeptOnTop(QWidget& window) {
  // Under a window kept on top it would be out of sight while it has the keyboard.
  if (OtherWindowKeptOnTop(window)) KeepOnTop(window, true);
  window.show();
  window.raise();
  window.activateWindow();
}

QWidget* FindLoadedWindow(const QString& objectName) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == objectName) return widget;
  return nullptr;
}

}  // namespace bq
