#pragma once
// brellAddTimefm: the add/subtract-time dialog, a view over its own AddTimeController. Each
// opening starts with every entry at "0" and no year or tekufa option chosen.
#include <QDialog>

#include "dialogs/add_time_controller.h"

class QLineEdit;

namespace bq {

class TimeDateController;

class BrellAddTimefm : public QDialog {
  Q_OBJECT
 public:
  BrellAddTimefm(TimeDateController& timeDate, QWidget* parent = nullptr);

  // Shows the dialog of `timeDate`, opening it when it is not open, and brings it to the front.
  static BrellAddTimefm* Open(TimeDateController& timeDate, QWidget* parent);

  AddTimeController& controller() { return controller_; }
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* entry(const QString& objectName, const QString& tip);
  void readEntries();

  TimeDateController& timeDate_;
  AddTimeController controller_;
  QLineEdit* years_ = nullptr;
  QLineEdit* tekufos_ = nullptr;
  QLineEdit* days_ = nullptr;
  QLineEdit* hours_ = nullptr;
  QLineEdit* minutes_ = nullptr;
  QLineEdit* seconds_ = nullptr;
};

}  // namespace bq
