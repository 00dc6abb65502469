#pragma once
// ViewOrientationWindow: the viewing-orientation window, a view over ViewOrientationController.
// Building it loads it (load); closing it unloads it and releases the instance.
#include <QWidget>
#include <array>

#include "dialogs/view_orientation_controller.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace bq {

class CompassPicture;

class ViewOrientationWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ViewOrientationWindow(QWidget* parent = nullptr);

  // What the main window, RenewPlaces and the search window drive while the window is open;
  // the window shows every change.
  ViewOrientationController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One place's column of controls.
  struct Column {
    QLabel* placeName = nullptr;
    QGroupBox* optionFrame = nullptr;
    std::array<QRadioButton*, 4> options{};  // in ViewOption order
    QComboBox* bodies = nullptr;
    QLabel* azimuthLabel = nullptr;
    QLineEdit* azimuthBox = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    QGroupBox* compassFrame = nullptr;
    CompassPicture* compass = nullptr;
  };

  QWidget* buildColumn(int place);
  void showControls();

  ViewOrientationController controller_;
  std::array<Column, 2> columns_;
  QStatusBar* statusBar_ = nullptr;
  QLabel* hint_ = nullptr;
};

}  // namespace bq
