#pragma once
// A status bar of numbered text panels (the four bars of the main window): panels are addressed from
// 1 and only their texts change. Texts are shown as plain text.
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace bq {

// Panels of a place's sun bar and moon bar (panel 8 of the moon bar holds the place's name).
inline constexpr int kSunBarPanels = 7;
inline constexpr int kMoonBarPanels = 8;

class PanelStatusBar : public QWidget {
  Q_OBJECT
 public:
  // A bar named `name` with `panelCount` (1 or more) empty panels side by side.
  PanelStatusBar(const QString& name, int panelCount, QWidget* parent = nullptr);

  int panelCount() const { return int(panels_.size()); }
  // Panel `index`, 1 to panelCount(); any other index raises ProgramError 9.
  QString panelText(int index) const;
  void setPanelText(int index, const QString& text);

 private:
  QLabel* panel(int index) const;

  std::vector<QLabel*> panels_;
};

}  // namespace bq
