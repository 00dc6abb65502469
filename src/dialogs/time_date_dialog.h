#pragma once
// TimeDateWindow: the time and date window, a view over TimeDateController. Opening it loads
// the controller (unless a caller already loaded it hidden); closing it unloads it.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListView;
class QTimeEdit;

namespace bq {

class TimeDateController;

class TimeDateWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TimeDateWindow(TimeDateController& controller, QWidget* parent = nullptr);

  // Closes the window through the close box's path.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void connectController();
  void showPickers();
  void showDstBox();
  void showRecordedLabels();
  void showStatusText();
  void showLists();
  // Moves the window up so that its bottom stays on its screen's free area once the lists
  // have changed its height; never above the free area's top.
  void keepOnScreen();
  void showMoladimCaption();
  void showYearIndex();
  void printList();
  void showAddTime();

  TimeDateController& controller_;
  bool closing_ = false;
  QDateEdit* datePicker_ = nullptr;
  QTimeEdit* timePicker_ = nullptr;
  QCheckBox* dstBox_ = nullptr;
  QLabel* recordedDate_ = nullptr;
  QLabel* recordedTime_ = nullptr;
  QLabel* moladimCaption_ = nullptr;
  QComboBox* years_ = nullptr;
  QListView* moladim_ = nullptr;
  QListView* yearInfo_ = nullptr;
  QGroupBox* riseSetFrame_ = nullptr;
  QListView* riseSet_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace bq
