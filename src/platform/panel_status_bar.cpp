/*
 * Builds a row of sunken plain-text labels that share the bar's width equally and reaches them by
 * number from 1. Every text read or write goes through panel(), which raises kErrSubscript for a
 * number outside the panels.
 */
#include "platform/panel_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "common/errors.h"

namespace bq {

PanelStatusBar::PanelStatusBar(const QString& name, int panelCount, QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(2);
  // A count below 1 still gets one panel, so panelCount() is never 0.
  for (int i = 0; i < std::max(panelCount, 1); ++i) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Long texts are cut at the panel's edge rather than widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(label, 1);
    panels_.push_back(label);
  }
}

QLabel* PanelStatusBar::panel(int index) const {
  if (index < 1 || index > panelCount()) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  // Panel 1 is the leftmost label.
  return panels_[index - 1];
}

QString PanelStatusBar::panelText(int index) const { return panel(index)->text(); }

void PanelStatusBar::setPanelText(int index, const QString& text) {
  panel(index)->setText(text);
}

}  // namespace bq
