#pragma once
// AddTimeWindow: the add/subtract-time dialog, a view over its own AddTimeController. Each
// opening starts with every entry at "0" and no year or tekufa option chosen.
#include <QDialog>

#include "dialogs/add_time_controller.h"

class QLineEdit;

namespace bq {

class TimeDateController;

class AddTimeWindow : public QDialog {
  Q_OBJECT
 public:
  AddTimeWindow(TimeDateController& timeDate, QWidget* parent = nullptr);

  // The dialog of `timeDate` while one is loaded (built and not closed), else nullptr.
  static AddTimeWindow* Loaded(TimeDateController& timeDate);
  // The loaded dialog of `timeDate`, or a new one, not shown.
  static AddTimeWindow* Load(TimeDateController& timeDate, QWidget* parent);
  // Shows the dialog of `timeDate`, loading it when it is not loaded, and brings it to the front.
  static AddTimeWindow* Open(TimeDateController& timeDate, QWidget* parent);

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
  bool closed_ = false;  // closed, only waiting to be deleted
  QLineEdit* years_ = nullptr;
  QLineEdit* tekufos_ = nullptr;
  QLineEdit* days_ = nullptr;
  QLineEdit* hours_ = nullptr;
  QLineEdit* minutes_ = nullptr;
  QLineEdit* seconds_ = nullptr;
};

}  // namespace bq
