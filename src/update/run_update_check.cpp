/*
 * Runs the update window to its end inside a local event loop. A plain-http server is first
 * refused with a message, and the check is skipped when no usable server address is set.
 */
#include "update/run_update_check.h"

#include <QEventLoop>
#include <QPointer>

#include "common/errors.h"
#include "update/update_server.h"
#include "update/update_window.h"

namespace bq {

void RunUpdateCheck(QWidget* owner, const std::function<void()>& endProgram) {
  if (const QString refusal = PlainHttpServerRefusal(); !refusal.isEmpty()) {
    messageBoxes().inform(refusal.toStdString(), kProgramName, MessageBoxes::Icon::Exclamation);
    return;
  }
  if (!UpdateServerUrl(LatestVersionNumberFile).isValid()) return;
  QPointer<UpdateWindow> window = new UpdateWindow(owner, endProgram);
  QEventLoop loop;
  bool over = false;
  QObject::connect(window, &UpdateWindow::ended, &loop, [&] {
    over = true;
    loop.quit();
  });
  // The owner going away (the program closing) ends the wait too.
  QObject::connect(window, &QObject::destroyed, &loop, [&] {
    over = true;
    loop.quit();
  });
  window->load();
  // load may end the window before the loop runs, so over is checked first to avoid waiting for a
  // signal already sent.
  if (!over) loop.exec();
  delete window.data();
}

}  // namespace bq
