#pragma once
// brellTimeLapse: the clock cycle and the time step, a view over TimeLapseController.
#include <QDialog>
#include <array>

#include "dialogs/time_lapse_controller.h"

class QLineEdit;
class QPushButton;

namespace bq {

class TimeLapseDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TimeLapseDialog(DialogServices& services = dialogServices(), QWidget* parent = nullptr);

  QLineEdit* box(TimeLapseController::Box box) const { return boxes_[box]; }
  QPushButton* acceptButton() const { return accept_; }
  QPushButton* acceptRecordButton() const { return acceptRecord_; }

  // Every way of closing (a button, the close box, Escape) ends here: unload.
  void done(int result) override;

 protected:
  // F1 opens the window's help topic.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Accept (record false) or Accept && Record with the boxes as typed; closes unless refused.
  void takeButton(bool record);

  DialogServices& services_;
  TimeLapseController controller_;
  std::array<QLineEdit*, TimeLapseController::kBoxCount> boxes_{};
  QPushButton* accept_ = nullptr;
  QPushButton* acceptRecord_ = nullptr;
};

}  // namespace bq
