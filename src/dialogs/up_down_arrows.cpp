/*
 * Builds an up and a down arrow, stacked with no margin or spacing. Both auto-repeat while held.
 * Each click reads the leading number of the buddy box and rounds it to a whole count of steps. It
 * then moves one step, clamps the result to the range, writes it back into the box and emits it as
 * stepped.
 */
#include "dialogs/up_down_arrows.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {

UpDownArrows::UpDownArrows(QLineEdit* buddy, double minimum, double maximum, QWidget* parent,
                           double stepSize)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), step_(stepSize) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const auto arrow : {Qt::UpArrow, Qt::DownArrow}) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this,
            [this, arrow] { step(arrow == Qt::UpArrow ? 1 : -1); });
  }
}

void UpDownArrows::step(int by) {
  double steps = 0;
  try {
    steps = std::nearbyint(LeadingNumber(buddy_->text().toStdString()) / step_);
  } catch (const ProgramError&) {
    return;  // beyond the double range: nothing to step from
  }
  // For example, with a step of 0.5 and a box holding "1.3", 1.3 / 0.5 = 2.6 rounds to 3 steps, so
  // up gives 4 × 0.5 = 2 and down gives 1, each then held between the minimum and the maximum.
  const double clamped = std::clamp((steps + by) * step_, minimum_, maximum_);
  // Twelve digits drop the binary noise of a fractional step (3 × 0.0001 is "0.0003").
  const QString text = QString::number(clamped, 'g', 12);
  buddy_->setText(text);
  emit stepped(text);
}

}  // namespace bq
