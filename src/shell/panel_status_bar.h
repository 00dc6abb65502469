#pragma once
// A status bar of numbered text panels (StatusBar1 to StatusBar4 of the main window): the sky
// display writes the panels of each place's sun and moon bars; panel 8 of a moon bar holds
// the place's name.
#include <QFrame>
#include <QString>
#include <vector>

class QLabel;

namespace bq {

class PanelStatusBar : public QFrame {
  Q_OBJECT
 public:
  PanelStatusBar(const QString& objectName, int panelCount, QWidget* parent = nullptr);

  int panelCount() const { return static_cast<int>(panels_.size()); }
  // Panels count from 1; a number outside the bar is ignored (reads give an empty text).
  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const;

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace bq
