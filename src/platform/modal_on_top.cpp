#include "platform/modal_on_top.h"

#include <QDialog>
#include <QTimer>

#include "platform/kept_on_top.h"

namespace bq {

int ExecAboveKeptOnTop(QDialog& dialog) {
  // Under a window kept on top the dialog would be out of sight while it blocks every other
  // window, and the program would look frozen.
  LiftAboveKeptOnTop(dialog);
  // Runs once exec() has shown the dialog; a window manager may have left the keyboard where
  // it was.
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.raise();
    dialog.activateWindow();
  });
  return dialog.exec();
}

}  // namespace bq
