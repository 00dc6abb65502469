/*
 * Builds a frame holding a row of panelCount sunken plain-text labels, named objectName_Panel1
 * onward, and reads and writes them by a number counted from 1.
 */
#include "shell/panel_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace bq {

PanelStatusBar::PanelStatusBar(const QString& objectName, int panelCount, QWidget* parent)
    : QFrame(parent) {
  setObjectName(objectName);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  // Names count from 1 to match the 1-based numbers that setPanelText and panelText take, and a
  // stretch factor of 1 gives each panel an equal share of the width.
  for (int i = 1; i <= panelCount; ++i) {
    auto* panel = new QLabel(this);
    panel->setObjectName(objectName + "_Panel" + QString::number(i));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setMinimumWidth(40);
    layout->addWidget(panel, 1);
    panels_.push_back(panel);
  }
}

void PanelStatusBar::setPanelText(int panel, const QString& text) {
  if (panel >= 1 && panel <= panelCount()) panels_[static_cast<std::size_t>(panel - 1)]->setText(text);
}

QString PanelStatusBar::panelText(int panel) const {
  if (panel < 1 || panel > panelCount()) return {};
  return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

}  // namespace bq
