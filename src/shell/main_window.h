#pragma once
// BrellQuarnetfm: the program's main window.
#include <QMainWindow>

namespace bq {
class BrellQuarnetfm : public QMainWindow {
  Q_OBJECT
 public:
  explicit BrellQuarnetfm(QWidget* parent = nullptr);
};
}  // namespace bq
