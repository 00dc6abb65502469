#include "platform/kept_on_top.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace bq {
namespace {

// Marks a window kept on top only because another window is.
constexpr char kLifted[] = "keptOnTopForAnother";

bool IsKeptOnTop(const QWidget& window) {
  return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool IsLifted(const QWidget& window) { return window.property(kLifted).toBool(); }

// Whether a shown window of the program other than `window` is kept on top by itself.
bool OtherWindowKeptOnTop(const QWidget* window) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [window](const QWidget* other) {
    return other != window && other->isVisible() && IsKeptOnTop(*other) && !IsLifted(*other);
  });
}

void SetOnTop(QWidget& window, bool onTop) {
  if (IsKeptOnTop(window) == onTop) return;
  QWindow* native = window.windowHandle();
  if (!native) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    return;
  }
  // Told to the native window as it is: setting the widget's flags would re-create it, hidden,
  // and a window that had the keyboard would lose it.
  window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
  native->setFlags(window.windowFlags());
}

// Menus, tooltips and completer lists come and go with their owner; the main window is the
// one the windows kept on top are to be seen over.
bool CanBeLifted(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !qobject_cast<const QMainWindow*>(&window);
}

void DropLiftedWindows() {
  if (OtherWindowKeptOnTop(nullptr)) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!IsLifted(*window)) continue;
    window->setProperty(kLifted, QVariant());
    SetOnTop(*window, false);
  }
}

class BroughtForwardWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate && CanBeLifted(*window) &&
        !IsKeptOnTop(*window)) {
      LiftAboveKeptOnTop(*window);
      // Put into the topmost band, it goes to the front of it.
      if (IsKeptOnTop(*window)) window->raise();
    } else if (event->type() == QEvent::Hide && !dropPending_) {
      // Perhaps the last window kept on top closed.
      dropPending_ = true;
      QTimer::singleShot(0, this, [this] {
        dropPending_ = false;
        DropLiftedWindows();
      });
    }
    return false;
  }

 private:
  bool dropPending_ = false;
};

}  // namespace

void KeepOnTop(QWidget& window, bool onTop) {
  window.setProperty(kLifted, QVariant());
  SetOnTop(window, onTop);
  if (!onTop) DropLiftedWindows();
}

void LiftAboveKeptOnTop(QWidget& window) {
  if (IsKeptOnTop(window) || !OtherWindowKeptOnTop(&window)) return;
  window.setProperty(kLifted, true);
  SetOnTop(window, true);
}

void ShowAboveKeptOnTop(QWidget& window) {
  // Under a window kept on top it would be out of sight while it has the keyboard.
  LiftAboveKeptOnTop(window);
  window.show();
  window.raise();
  window.activateWindow();
}

void WatchWindowsBroughtForward() {
  static QPointer<BroughtForwardWatcher> watcher;
  if (watcher || !qApp) return;
  watcher = new BroughtForwardWatcher(qApp);
  qApp->installEventFilter(watcher);
}

}  // namespace bq
