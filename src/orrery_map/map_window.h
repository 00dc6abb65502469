#pragma once
// MapWindow: the world map window, a view over MapController. Building it loads it
// (load) centred on the main window; a mouse-button release over it outside its
// controls, or Enter in a coordinate box, closes it; closing unloads it.
#include <QWidget>

#include "orrery_map/map_controller.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace bq {

class CanvasView;

class MapWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MapWindow(QWidget* parent = nullptr);

  // What the recompute cycle and the places dialog drive while the window is open.
  MapController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // A release over the map or the window: the controller decides whether the window closes.
  void released(Qt::MouseButton button);
  void showControls();

  MapController controller_;
  CanvasView* map_ = nullptr;
  QLineEdit* longitudeBox_ = nullptr;
  QLineEdit* latitudeBox_ = nullptr;
  QCheckBox* chkLatLine_ = nullptr;
  QCheckBox* chkLonLine_ = nullptr;
  QCheckBox* chkTerminator_ = nullptr;
  QLabel* statusBar_ = nullptr;
  bool closed_ = false;
};

}  // namespace bq
