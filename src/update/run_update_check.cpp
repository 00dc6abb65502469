#include "update/run_update_check.h"

#include <QEventLoop>
#include <QPointer>

#include "update/update_server.h"
#include "update/update_window.h"

namespace bq {

void RunUpdateCheck(QWidget* owner, const std::function<void()>& endProgram) {
  if (!UpdateServerUrl(LatestVersionNumberFile).isValid()) return;
  QPointer<VortaUpdatefrm> form = new VortaUpdatefrm(owner, endProgram);
  QEventLoop loop;
  bool over = false;
  QObject::connect(form, &VortaUpdatefrm::ended, &loop, [&] {
    over = true;
    loop.quit();
  });
  // The owner going away (the program closing) ends the wait too.
  QObject::connect(form, &QObject::destroyed, &loop, [&] {
    over = true;
    loop.quit();
  });
  form->Form_Load();
  if (!over) loop.exec();
  delete form.data();
}

}  // namespace bq
