#include "platform/modal_on_top.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>

namespace bq {
namespace {

bool OtherWindowKeptOnTop(const QWidget& dialog) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [&dialog](const QWidget* window) {
    return window != &dialog && window->isVisible() &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

}  // namespace

int ExecAboveKeptOnTop(QDialog& dialog) {
  // Under a window kept on top the dialog would be out of sight while it blocks every other
  // window, and the program would look frozen.
  if (OtherWindowKeptOnTop(dialog)) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Runs once exec() has shown the dialog; a window manager may have left the keyboard where
  // it was.
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.raise();
    dialog.activateWindow();
  });
  return dialog.exec();
}

}  // namespace bq
