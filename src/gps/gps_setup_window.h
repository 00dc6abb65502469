#pragma once
// GPSsetup, the GPS setup window: the user picks the baud rate and starts a port scan.
// Building it loads it; closing it in any way unloads it and releases the instance.
#include <QWidget>

#include "gps/gps_hooks.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace bq {

class GpsSetupWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GpsSetupWindow(GpsHooks& hooks = gpsHooks(), QWidget* parent = nullptr);
  ~GpsSetupWindow() override;  // released with its owner, unclosed: no longer open either

  QComboBox* baudRates() const { return cmbBaud_; }
  QLabel* explanation() const { return lblExplain_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // F1 opens the window's help topic, whichever control has the focus.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // OKButton (scan false) and cmdScan (scan true): gpsSettings from the selected rate, then
  // a new scan; cmdScan then says which rate is being tried when the window is still open.
  void TakeRate(bool scan);

  GpsHooks& hooks_;
  QComboBox* cmbBaud_ = nullptr;
  QLabel* lblExplain_ = nullptr;
  bool closed_ = false;
};

}  // namespace bq
