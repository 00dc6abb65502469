#pragma once
// PreferencesWindow: the preferences window, a view over PreferencesController. Building it
// loads it (load); closing it applies and stores the preferences and releases it.
#include <QWidget>
#include <array>

#include "dialogs/preferences_controller.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace bq {

class PreferencesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencesWindow(QWidget* parent = nullptr);

  PreferencesController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QCheckBox* makeCheck(PrefCheck box);
  QRadioButton* makeCalcOption(CalcOption option);
  QWidget* buildLeftColumn();
  QWidget* buildRightColumn();
  void showControls();

  PreferencesController controller_;
  std::array<QCheckBox*, kPrefChecks> checks_{};
  QComboBox* zoom_ = nullptr;
  QRadioButton* hillel_ = nullptr;
  QRadioButton* astronomical_ = nullptr;
  std::array<QRadioButton*, 4> calcOptions_{};  // in CalcOption order
  QLineEdit* meridian_ = nullptr;
  QLineEdit* recentFiles_ = nullptr;
};

}  // namespace bq
