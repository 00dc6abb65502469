#include "shell/main_window.h"

namespace bq {
BrellQuarnetfm::BrellQuarnetfm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("BrellQuarnetfm");
  setWindowTitle("Brell Quarnet");
  resize(1024, 700);
}
}  // namespace bq
