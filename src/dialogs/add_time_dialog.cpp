/*
 * Builds the add/subtract-time dialog in code and routes its two buttons to the AddTimeController
 * it owns. Each click first copies the six entries into the controller's entries, then asks the
 * controller to move the instant. The option frames write the chosen year and tekufa kinds
 * straight into those entries through their toggled signals. Loaded finds an open dialog for the
 * same time and date controller, so Load and Open reuse it instead of making a second one. Closing
 * marks the dialog closed, deletes it and brings the time and date window forward.
 */
#include "dialogs/add_time_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/time_date_controller.h"
#include "platform/window_tools.h"

namespace bq {
namespace {

constexpr int kHelpTopic = 1092;

struct Option {
  const char* objectName;
  const char* caption;
  const char* tip;
  YearKind kind;
};

// A frame of exclusive options, none chosen at first; `chosen` follows the choice.
QGroupBox* OptionFrame(const QString& title, QLineEdit* entry,
                       std::initializer_list<Option> options, YearKind& chosen) {
  // The frame has no parent until the caller adds it to a layout, which reparents it to the
  // dialog.
  auto* frame = new QGroupBox(title);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(entry);
  // A QButtonGroup is exclusive by default, so choosing one option clears the others. The frame
  // owns the group.
  auto* group = new QButtonGroup(frame);
  for (const Option& option : options) {
    auto* button = new QRadioButton(option.caption);
    button->setObjectName(option.objectName);
    if (*option.tip) button->setToolTip(option.tip);
    group->addButton(button);
    layout->addWidget(button);
    const YearKind kind = option.kind;
    // `chosen` is captured by reference, so it must outlive the frame; here it is a member of the
    // dialog's own controller. Since no option starts checked, the kind stays None until the user
    // picks one.
    QObject::connect(button, &QRadioButton::toggled, frame, [&chosen, kind](bool on) {
      if (on) chosen = kind;
    });
  }
  return frame;
}

// A frame with one entry and its label.
QGroupBox* EntryFrame(const QString& title, const QString& label, QLineEdit* entry) {
  auto* frame = new QGroupBox(title);
  auto* layout = new QHBoxLayout(frame);
  layout->addWidget(entry);
  layout->addWidget(new QLabel(label));
  return frame;
}

}  // namespace

AddTimeWindow::AddTimeWindow(TimeDateController& timeDate, QWidget* parent)
    : QDialog(parent), timeDate_(timeDate), controller_(timeDate) {
  setObjectName("brellAddTimefm");
  // Closing deletes the window later, not at once, so until then it still appears among the
  // top-level widgets; closed_ keeps Loaded from returning it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Add Time              (F1 for help)");
  // A dialog of the main window, not a tool window: a tool window shares the main window's
  // shortcuts, whose menu access keys would win over this window's own.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // An empty tip, as for the hours entry, leaves the entry without a tooltip.
  years_ = entry("txtYears", " number of years to add/subtract");
  tekufos_ = entry("txtTekufos", "Number of tekufos to add/subtract");
  days_ = entry("txtDays", "Number of days to add/subtract");
  hours_ = entry("txtHours", "");
  minutes_ = entry("txtMinutes", "number of minutes to add/subtract");
  seconds_ = entry("txtSeconds", "number of seconds to add/subtract");

  auto* layout = new QGridLayout(this);
  // The window keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(
      OptionFrame("Years", years_,
                  {{"optSiderial", "Sidereal (365 days 6 hours 9 min. 9 sec.)",
                    "Add/subtract a sidereal year", YearKind::Sidereal},
                   {"optShmuel", "Shemuel, Julian (365 days 6 hours)", "", YearKind::Shemuel},
                   {"optAda", "Rav Ada (365 days 5 hours 55 min 25 sec)", "", YearKind::RavAda},
                   {"optTropical", "Tropical (365 days 5 hours 48 min. 46 sec.)",
                    "add/subtract a tropical year", YearKind::Tropical}},
                  controller_.entries.yearKind),
      0, 0);
  layout->addWidget(
      OptionFrame("Tekufos", tekufos_,
                  {{"optTekufosShmuel", "Tekufa Shemuel (91.3125 days)",
                    "add/subtract one tekufa of Shemuel", YearKind::Shemuel},
                   {"optTekufosRavAda", "Tekufa Rav Ada (91.31055555 days)", "",
                    YearKind::RavAda},
                   {"optTekufosTropical", "Tekufa tropical (91.31054978 days)",
                    "Add/subtract 1/4 of a tropical year", YearKind::Tropical}},
                  controller_.entries.tekufaKind),
      0, 1);
  auto* units = new QVBoxLayout;
  units->addWidget(EntryFrame("Days (24 hours)", "Days to add/subtract", days_));
  units->addWidget(EntryFrame("Hours", "Hours to add/subtract", hours_));
  units->addWidget(EntryFrame("Minutes", "Minutes to add/subtract", minutes_));
  units->addWidget(EntryFrame("Seconds", "Seconds to add/subtract", seconds_));
  layout->addLayout(units, 1, 0, 1, 2);

  auto* add = new QPushButton("&Add");
  add->setObjectName("cmdAdd");
  add->setToolTip("add to current date/time");
  auto* subtract = new QPushButton("&Subtract");
  subtract->setObjectName("cmdSubtract");
  subtract->setToolTip("subtract to current date/time  ");
  // With no auto-default button and no default one, Enter in an entry clicks neither Add nor
  // Subtract.
  add->setAutoDefault(false);
  subtract->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(subtract);
  layout->addLayout(buttons, 2, 0, 1, 2);

  // The controller reads only its entries, so they are copied from the edits before each move.
  connect(add, &QPushButton::clicked, this, [this] {
    readEntries();
    controller_.addTime();
  });
  connect(subtract, &QPushButton::clicked, this, [this] {
    readEntries();
    controller_.subtractTime();
  });
  // The controller asks for this during script playback, after the move is applied.
  connect(&controller_, &AddTimeController::closeRequested, this, [this] { close(); });
  // Either hook may be unset; it is called only when set.
  if (timeDate_.hooks.centreOnMainWindow) timeDate_.hooks.centreOnMainWindow(*this);
}

AddTimeWindow* AddTimeWindow::Loaded(TimeDateController& timeDate) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* open = qobject_cast<AddTimeWindow*>(window);
    // A match is by the address of the time and date controller, so each one has at most one live
    // dialog.
    if (open && &open->timeDate_ == &timeDate && !open->closed_) return open;
  }
  return nullptr;
}

AddTimeWindow* AddTimeWindow::Load(TimeDateController& timeDate, QWidget* parent) {
  AddTimeWindow* dialog = Loaded(timeDate);
  return dialog ? dialog : new AddTimeWindow(timeDate, parent);
}

AddTimeWindow* AddTimeWindow::Open(TimeDateController& timeDate, QWidget* parent) {
  AddTimeWindow* dialog = Load(timeDate, parent);
  ShowAboveKeptOnTop(*dialog);
  return dialog;
}

QLineEdit* AddTimeWindow::entry(const QString& objectName, const QString& tip) {
  // Each entry starts at "0", like the entries' defaults, so an untouched field passes the
  // non-negative check and adds nothing.
  auto* box = new QLineEdit("0");
  box->setObjectName(objectName);
  if (!tip.isEmpty()) box->setToolTip(tip);
  return box;
}

void AddTimeWindow::readEntries() {
  AddTimeEntries& entries = controller_.entries;
  entries.years = years_->text().toStdString();
  entries.tekufos = tekufos_->text().toStdString();
  entries.days = days_->text().toStdString();
  entries.hours = hours_->text().toStdString();
  entries.minutes = minutes_->text().toStdString();
  entries.seconds = seconds_->text().toStdString();
}

// Escape and other rejects close the dialog instead of hiding it, so closeEvent runs and the
// window is deleted.
void AddTimeWindow::reject() { close(); }

void AddTimeWindow::closeEvent(QCloseEvent* event) {
  // closed_ is set before the deferred deletion, so a Load in between builds a new dialog.
  closed_ = true;
  event->accept();
  // When it is loaded, the time and date window is raised again once this dialog goes.
  if (timeDate_.loaded()) timeDate_.bringToFront();
}

void AddTimeWindow::keyPressEvent(QKeyEvent* event) {
  // F1 is consumed even when no help hook is set.
  if (event->key() == Qt::Key_F1) {
    if (timeDate_.hooks.showHelp) timeDate_.hooks.showHelp(kHelpTopic);
    return;
  }
  // Other keys, Escape among them, go to QDialog, which turns Escape into reject and so into
  // close.
  QDialog::keyPressEvent(event);
}

}  // namespace bq
