/*
 * The window over TimeLapseController: six line edits, each with UpDownArrows bounded by its box's
 * minimum and arrowsMaximum. The buttons copy every box's text into the controller and close the
 * dialog only when the controller accepts the values. Closing goes through done, which releases
 * the toolbar button.
 */
#include "dialogs/time_lapse_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/up_down_arrows.h"

namespace bq {
namespace {
constexpr int kHelpTopic = 1080;
}

TimeLapseDialog::TimeLapseDialog(DialogServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services_(services),
      controller_(services) {
  using C = TimeLapseController;
  setObjectName("brellTimeLapse");
  setWindowTitle("Set Time Lapse Constants        (F1 for help)");
  controller_.load();

  // Indexed in Box order, so kInterval is "Text1" and kYears is "Text6".
  const char* names[] = {"Text1", "Text6", "Text2", "Text3", "Text4", "Text5"};
  // A box with its arrows, named after the box ("Text6" has "UpDown6").
  auto boxWithArrows = [&](int b) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    boxes_[b] = new QLineEdit(QString::fromStdString(controller_.text(C::Box(b))));
    boxes_[b]->setObjectName(names[b]);
    boxes_[b]->setMaximumWidth(70);
    // The arrows stop at arrowsMaximum, while a typed value may reach maximum; putInForce checks
    // it when a button is pressed.
    auto* arrows = new UpDownArrows(boxes_[b], C::kBoxes[b].minimum, C::kBoxes[b].arrowsMaximum);
    arrows->setObjectName(QString(names[b]).replace("Text", "UpDown"));
    row->addWidget(boxes_[b]);
    row->addWidget(arrows);
    return row;
  };

  auto* cycle = new QGroupBox("Automation Clock Cycle");
  cycle->setObjectName("Frame1");
  auto* cycleRow = new QHBoxLayout(cycle);
  cycleRow->addLayout(boxWithArrows(C::kInterval));
  cycleRow->addWidget(new QLabel("milliseconds"));
  boxes_[C::kInterval]->setToolTip("Set to < 50 ms for fast computers, more for slower ones");

  auto* lapse = new QGroupBox("Time Lapse");
  lapse->setObjectName("Frame2");
  auto* grid = new QGridLayout(lapse);
  grid->addLayout(boxWithArrows(C::kYears), 0, 0);
  grid->addWidget(new QLabel("    Years    (365 days)"), 0, 1, 1, 6);
  const std::pair<C::Box, const char*> step[] = {
      {C::kDays, "Days:"}, {C::kHours, "Hours"}, {C::kMinutes, "Minutes"}, {C::kSeconds, "Seconds"}};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(step[i].second), 1, 2 * i);
    grid->addLayout(boxWithArrows(step[i].first), 2, 2 * i);
    if (i < 3) grid->addWidget(new QLabel(":"), 2, 2 * i + 1);
  }

  acceptRecord_ = new QPushButton("Accept && &Record");
  acceptRecord_->setObjectName("Acceptrecordbut");
  accept_ = new QPushButton("&Accept");
  accept_->setObjectName("Command1");
  // The default button, so Enter in a box presses Accept.
  accept_->setDefault(true);
  connect(accept_, &QPushButton::clicked, this, [this] { takeButton(false); });
  connect(acceptRecord_, &QPushButton::clicked, this, [this] { takeButton(true); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(acceptRecord_);
  buttons->addWidget(accept_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cycle);
  layout->addWidget(lapse);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TimeLapseDialog::takeButton(bool record) {
  for (int b = 0; b < TimeLapseController::kBoxCount; ++b)
    controller_.text(TimeLapseController::Box(b)) = boxes_[b]->text().toStdString();
  // accept() here is QDialog's, which ends in done(). On a refusal the dialog stays open with the
  // typed texts.
  if (record ? controller_.acceptAndRecord() : controller_.accept()) accept();
}

void TimeLapseDialog::done(int result) {
  // Runs for Accept and for Esc's reject alike, so every way of closing through done releases the
  // "Timelapse" button.
  controller_.close();
  QDialog::done(result);
}

// F1 opens the help topic; every other key goes to QDialog.
void TimeLapseDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    CallHook(services_.openHelp, kHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace bq
