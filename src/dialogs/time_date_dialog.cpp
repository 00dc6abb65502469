/*
 * Builds the time and date window's widgets and keeps them in step with TimeDateController in both
 * directions. Each control's handler calls a controller method, and each controller signal runs a
 * show method that copies that piece of controller state back into its widgets. The show methods
 * block the widgets' signals while writing, so copying state back never calls the controller
 * again. The constructor connects both directions before it loads the controller, then copies
 * every piece of state once. Closing goes through closeEvent, which unloads the controller; the
 * unloaded signal closes the window when the controller was unloaded from elsewhere.
 */
#include "dialogs/time_date_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/date_texts.h"
#include "common/errors.h"
#include "dialogs/add_time_dialog.h"
#include "dialogs/time_date_controller.h"
#include "platform/print_file_proposal.h"

namespace bq {
namespace {

constexpr int kHelpTopic = 1070;
// Least width, in pixels, of each of the three list views.
constexpr int kListWidth = 600;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QPushButton* Button(const QString& objectName, const QString& text, const QString& tip = {}) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  button->setAutoDefault(false);  // Enter in a picker must not press a button
  if (!tip.isEmpty()) button->setToolTip(tip);
  return button;
}

// A small button that shows a picture (the theme's icon, else a word).
QPushButton* PictureButton(const QString& objectName, const QIcon& icon, const QString& word,
                           const QString& tip) {
  // With an icon the text stays empty so only the picture shows; with a null icon the word becomes
  // the text and setIcon shows nothing.
  QPushButton* button = Button(objectName, icon.isNull() ? word : QString(), tip);
  button->setIcon(icon);
  return button;
}

// The view shows the TextListModel's model and uses its selection model, so the controller's go-to
// methods read the same selected line that the user picks.
QListView* ListView(const QString& objectName, const QString& tip, TextListModel& list) {
  auto* view = new QListView;
  view->setObjectName(objectName);
  view->setToolTip(tip);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setModel(&list.model());
  QItemSelectionModel* own = view->selectionModel();
  // setSelectionModel does not delete the view's own selection model, so it is deleted here once
  // it has been replaced.
  view->setSelectionModel(&list.selection());
  delete own;
  view->setMinimumWidth(kListWidth);
  return view;
}

QLabel* Label(const QString& objectName, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  // Plain text, so controller texts holding '<' are never read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TimeDateWindow::TimeDateWindow(TimeDateController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
  setObjectName("BrellTimedatefm");
  // Each opening builds a new window that is deleted when closed; the controller and its state
  // live on between openings.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Time/date          (press F1 for help)");
  // A dialog of the main window, not a tool window: a tool window shares the main window's
  // shortcuts, whose menu access keys would win over this window's own.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
  connectController();
  // Loading does nothing when a caller already loaded the controller hidden. The show calls that
  // follow copy the state in either case, so the widgets match the controller whether or not this
  // load changed anything.
  controller_.load(TimeDateController::LoadMode::Shown);
  showPickers();
  showDstBox();
  showRecordedLabels();
  showStatusText();
  showLists();
  showMoladimCaption();
  showYearIndex();
  // Skipped when the hook is empty, as in tests.
  if (controller_.hooks.centreOnMainWindow) controller_.hooks.centreOnMainWindow(*this);
}

void TimeDateWindow::buildControls() {
  auto* layout = new QVBoxLayout(this);
  // With a fixed size, the window's size follows the layout, so hiding a list shrinks the window
  // and showing one grows it; keepOnScreen handles the growth.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  layout->addWidget(Label("clockTimeHeading", "Current Clock Time of First Place"));
  auto* pickers = new QGridLayout;
  datePicker_ = new QDateEdit;
  datePicker_->setObjectName("datePicker");
  datePicker_->setDisplayFormat("MM/dd/yyyy");
  datePicker_->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  timePicker_ = new QTimeEdit;
  timePicker_->setObjectName("timePicker");
  timePicker_->setDisplayFormat("HH:mm:ss");
  dstBox_ = new QCheckBox("DST");
  dstBox_->setObjectName("chkDST");
  dstBox_->setToolTip("Check to display times according to Daylight Saving Time");
  pickers->addWidget(new QLabel("Date (Month-Day-Year)"), 0, 0);
  pickers->addWidget(datePicker_, 0, 1);
  pickers->addWidget(new QLabel("Time (24 hr) (hh:mm:ss) (ST)"), 1, 0);
  pickers->addWidget(timePicker_, 1, 1);
  pickers->addWidget(dstBox_, 1, 2);
  layout->addLayout(pickers);

  auto* present = Button("brellplacpresentbut", "&Set to the present Date and Time",
                         "Update the date and time of the first place");
  auto* addTime = Button("cmdAddTime", "&Add or Subtract time to the date");
  // "&&" shows a single ampersand; "&R" makes Alt+R press the button.
  auto* acceptRecord = Button("AcceptRecordbut", "Accept && &Record");
  auto* accept = Button("brelltimedateexitbut", "&Accept");
  auto* riseSetButton =
      PictureButton("cmdRiseSet", style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                    "Rise/Set", "Show Rise and Set information");
  auto* buttons = new QGridLayout;
  buttons->addWidget(present, 0, 0);
  buttons->addWidget(addTime, 0, 1);
  buttons->addWidget(acceptRecord, 1, 0);
  buttons->addWidget(accept, 1, 1);
  buttons->addWidget(riseSetButton, 1, 2);
  layout->addLayout(buttons);

  auto* recorded = new QHBoxLayout;
  recordedDate_ = Label("recordedDateLabel", "");
  recordedTime_ = Label("recordedTimeLabel", "");
  recorded->addWidget(Label("recordedHeading", "Last Recorded Clock Time"));
  recorded->addWidget(recordedDate_);
  recorded->addWidget(recordedTime_);
  recorded->addStretch();
  recorded->addWidget(Button("cmdReset", "Reset to &Last Recorded Time",
                             "Reset the times to the last recorded date and time"));
  layout->addLayout(recorded);

  moladimCaption_ = Label("lblMoladim", "");
  moladimCaption_->setWordWrap(true);
  layout->addWidget(moladimCaption_);
  auto* yearRow = new QHBoxLayout;
  years_ = new QComboBox;
  years_->setObjectName("cmbMoladim");
  // The combo box uses the controller's year model directly; its current item is set only through
  // showYearIndex.
  years_->setModel(&controller_.yearItems());
  yearRow->addWidget(Label("lblHebYr", "Hebrew Year"));
  yearRow->addWidget(years_);
  yearRow->addStretch();
  yearRow->addWidget(PictureButton("cmdPrintMolad", QIcon::fromTheme("document-print"), "Print",
                                   "Print contents to default printer"));
  yearRow->addWidget(PictureButton("cmdToggle", style()->standardIcon(QStyle::SP_BrowserReload),
                                   "More", "Toggle for further information"));
  layout->addLayout(yearRow);
  moladim_ = ListView("lstMoladim", "Select a molad (double click to move to there)",
                      controller_.moladimList());
  yearInfo_ = ListView("lstYearInfo", "Double click on a time to move to there",
                       controller_.yearInfoList());
  layout->addWidget(moladim_);
  layout->addWidget(yearInfo_);
  layout->addWidget(
      Button("cmdGoMolad", "Set Time/Date to Molad", "Press to go to the selected molad"));

  riseSetFrame_ = new QGroupBox("Rise, Transit, and Set Times (ST)");
  riseSetFrame_->setObjectName("fmRiseSet");
  riseSet_ = ListView("lstRiseSet", "Double click on a time to move to there",
                      controller_.riseSetList());
  (new QVBoxLayout(riseSetFrame_))->addWidget(riseSet_);
  layout->addWidget(riseSetFrame_);

  auto* statusBar = new QStatusBar;
  statusBar->setObjectName("statusBar");
  statusBar->setSizeGripEnabled(false);
  status_ = Label("StatusBar1Panel1", "");
  statusBar->addWidget(status_, 1);
  layout->addWidget(statusBar);

  // The controls' own handlers.
  TimeDateController& c = controller_;
  // The new date goes to the controller together with the current time text, so the other picker
  // keeps its value. These handlers run only for user edits, because showPickers blocks the
  // pickers' signals.
  connect(datePicker_, &QDateEdit::dateChanged, this, [&c](const QDate& date) {
    c.setPickers(DateText(CivilDate{date.year(), date.month(), date.day()}), c.pickerTime());
  });
  connect(timePicker_, &QTimeEdit::timeChanged, this, [&c](const QTime& time) {
    c.setPickers(c.pickerDate(), TimeText(ClockTime{time.hour(), time.minute(), time.second()}));
  });
  connect(dstBox_, &QCheckBox::toggled, this, [&c](bool ticked) { c.setDstBox(ticked); });
  connect(present, &QPushButton::clicked, this, [&c] { c.showPresentTime(); });
  connect(addTime, &QPushButton::clicked, this, [this] { showAddTime(); });
  connect(acceptRecord, &QPushButton::clicked, this, [&c] { c.acceptAndRecord(); });
  connect(accept, &QPushButton::clicked, this, [&c] { c.acceptPickers(); });
  connect(riseSetButton, &QPushButton::clicked, this, [&c] { c.toggleRiseSetList(); });
  // findChild can find these buttons because by now every sub-layout has been added to the
  // window's layout, which makes the window their parent.
  connect(findChild<QPushButton*>("cmdReset"), &QPushButton::clicked, this,
          [&c] { c.resetToRecorded(); });
  // activated fires only when the user chooses an item, unlike a change of the current index.
  // Because of this, showYearIndex's setCurrentIndex does not call chooseYear again.
  connect(years_, &QComboBox::activated, this, [&c](int index) { c.chooseYear(index); });
  connect(findChild<QPushButton*>("cmdPrintMolad"), &QPushButton::clicked, this,
          [this] { printList(); });
  connect(findChild<QPushButton*>("cmdToggle"), &QPushButton::clicked, this,
          [&c] { c.toggleMonthDetails(); });
  connect(findChild<QPushButton*>("cmdGoMolad"), &QPushButton::clicked, this,
          [&c] { c.goToMolad(); });
  // A double click acts on the line that the shared selection model holds.
  connect(moladim_, &QListView::doubleClicked, this, [&c] { c.goToMolad(); });
  connect(yearInfo_, &QListView::doubleClicked, this, [&c] { c.goToMonthDetail(); });
  connect(riseSet_, &QListView::doubleClicked, this, [&c] { c.goToRiseSetEvent(); });
}

void TimeDateWindow::connectController() {
  TimeDateController& c = controller_;
  connect(&c, &TimeDateController::pickersChanged, this, [this] { showPickers(); });
  connect(&c, &TimeDateController::dstBoxChanged, this, [this] { showDstBox(); });
  connect(&c, &TimeDateController::recordedLabelsChanged, this, [this] { showRecordedLabels(); });
  connect(&c, &TimeDateController::statusTextChanged, this, [this] { showStatusText(); });
  connect(&c, &TimeDateController::listsShownChanged, this, [this] { showLists(); });
  connect(&c, &TimeDateController::moladimCaptionChanged, this, [this] { showMoladimCaption(); });
  connect(&c, &TimeDateController::yearIndexChanged, this, [this] { showYearIndex(); });
  connect(&c, &TimeDateController::frontRequested, this, [this] {
    raise();
    activateWindow();
  });
  connect(&c, &TimeDateController::unloaded, this, [this] {
    // When the window itself is closing, closeEvent's unload emits unloaded. Without closing_,
    // close() would be called again from inside closeEvent.
    if (!closing_) close();
  });
}

void TimeDateWindow::showPickers() {
  // The blockers stop setDate and setTime from firing the change handlers, which would send the
  // same texts back through setPickers.
  const QSignalBlocker dateBlock(datePicker_);
  const QSignalBlocker timeBlock(timePicker_);
  try {
    const CivilDate date = ReadDateText(controller_.pickerDate());
    datePicker_->setDate(QDate(date.year, date.month, date.day));
  } catch (const ProgramError&) {
    // A picker text that is no date stays unshown; Accept reports it.
  }
  try {
    const ClockTime time = ReadTimeText(controller_.pickerTime());
    timePicker_->setTime(QTime(time.hours, time.minutes, time.seconds));
  } catch (const ProgramError&) {
    // As for the date.
  }
}

void TimeDateWindow::showDstBox() {
  // Blocked so that showing the controller's value does not run setDstBox, and with it Accept.
  const QSignalBlocker block(dstBox_);
  dstBox_->setChecked(controller_.dstBox());
}

void TimeDateWindow::showRecordedLabels() {
  recordedDate_->setText(Q(controller_.recordedDateLabel()));
  recordedTime_->setText(Q(controller_.recordedTimeLabel()));
}

void TimeDateWindow::showStatusText() { status_->setText(Q(controller_.statusText())); }

void TimeDateWindow::showLists() {
  // The moladim list and the month details take turns: exactly one of them is visible.
  moladim_->setVisible(!controller_.monthDetailsShown());
  yearInfo_->setVisible(controller_.monthDetailsShown());
  riseSetFrame_->setVisible(controller_.riseSetListShown());
  // Showing a list can make the fixed-size window taller, so its bottom may now lie off the
  // screen.
  keepOnScreen();
}

void TimeDateWindow::keepOnScreen() {
  // Nothing to move while the window is not yet shown, as during the constructor, or when it has
  // no screen.
  if (!isVisible() || !screen()) return;
  layout()->activate();  // the new height, now rather than at the next event
  const QRect free = screen()->availableGeometry();
  // Example: a free area ending at y 1040 and a frame bottom at 1100 give an overflow of 60. The
  // window then moves up 60, but never above free.top().
  const int overflow = frameGeometry().bottom() - free.bottom();
  if (overflow > 0) move(x(), std::max(free.top(), y() - overflow));
}

void TimeDateWindow::showMoladimCaption() {
  moladimCaption_->setText(Q(controller_.moladimCaption()));
}

void TimeDateWindow::showYearIndex() { years_->setCurrentIndex(controller_.yearIndex()); }

// The proposed file name carries the chosen year's text, as in "Moladim 5785.pdf". The controller
// prints only when ChoosePrinter returns true.
void TimeDateWindow::printList() {
  QPrinter printer(QPrinter::HighResolution);
  if (ChoosePrinter(printer, "Moladim " + years_->currentText() + ".pdf", this))
    controller_.printList(printer);
}

// The add/subtract-time dialog gets this window's parent, not this window, so it outlives this
// window's closing.
void TimeDateWindow::showAddTime() { AddTimeWindow::Open(controller_, parentWidget()); }

// Esc ends up here. Routing it through close() makes closeEvent run, which unloads the controller.
void TimeDateWindow::reject() { close(); }

void TimeDateWindow::closeEvent(QCloseEvent* event) {
  // Set before unload so that the unloaded signal does not call close() again.
  closing_ = true;
  controller_.unload();
  event->accept();
}

void TimeDateWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens the help topic when the hook is set. Every other key, Esc included, goes to QDialog.
  if (event->key() == Qt::Key_F1) {
    if (controller_.hooks.showHelp) controller_.hooks.showHelp(kHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace bq
