#pragma once
// OrreryWindow: the orrery window, a view over OrreryController. Building it loads it
// (load) and docks it at the right edge of the screen; closing it unloads it.
#include <QWidget>

#include "orrery_map/orrery_controller.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;

namespace bq {

class CanvasView;

class OrreryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit OrreryWindow(QWidget* parent = nullptr);

  // What the recompute cycle and the script player drive while the window is open.
  OrreryController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildViewFrame(const char* name, const char* caption, const char* labelName,
                          QLabel*& label, QLineEdit*& box, QSlider*& slider);
  void showControls();

  OrreryController controller_;
  CanvasView* picOrrery_ = nullptr;
  QFrame* orientationFrame_ = nullptr;
  CanvasView* picOrient_ = nullptr;
  QCheckBox* chkStars_ = nullptr;
  QCheckBox* chkOrient_ = nullptr;
  QLabel* lblTiltZ_ = nullptr;
  QLineEdit* txtTiltZ_ = nullptr;
  QSlider* fltScrlBarTiltz_ = nullptr;
  QLabel* lblRotZ_ = nullptr;
  QLineEdit* txtRotZ_ = nullptr;
  QSlider* fltScrlBarRotz_ = nullptr;
  QLabel* lblZtilt_ = nullptr;
  QLabel* lblRsun_ = nullptr;
  QLabel* lblRMoon_ = nullptr;
  bool closed_ = false;
};

}  // namespace bq
