#include "dialogs/up_down_arrows.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {

UpDownArrows::UpDownArrows(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum) {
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
  double typed = 0;
  try {
    typed = std::nearbyint(LeadingNumber(buddy_->text().toStdString()));
  } catch (const ProgramError&) {
    return;  // beyond the double range: nothing to step from
  }
  const double clamped = std::clamp(typed + by, double(minimum_), double(maximum_));
  buddy_->setText(QString::number(static_cast<int>(clamped)));
}

}  // namespace bq
