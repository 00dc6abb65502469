/*
 * Builds the viewing-orientation window: one column of controls for each place, an Accept and an
 * Accept & Record button, and a status bar for the hint. Each control's signal calls a single
 * controller method inside RunWindowHandler, so a thrown error is reported under the named handler
 * instead of escaping the slot. The controller calls back through controlsChanged after each
 * change. showControls then copies the controller's whole state into the widgets with their
 * signals blocked, so a refresh never feeds back into the controller. Closing runs queryUnload,
 * and WA_DeleteOnClose then deletes the window.
 */
#include "dialogs/view_orientation_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/compass_picture.h"
#include "dialogs/display_dialog_hooks.h"
#include "dialogs/window_handler_guard.h"

namespace bq {
namespace {

// The form name given to every error report and used as the window's object name.
constexpr const char* kForm = "BrellViewOrientfm";
// The topic passed to openHelp when F1 is pressed.
constexpr int kHelpTopic = 1090;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Control names of the first and second place.
struct ColumnNames {
  const char* heading;
  const char* placeLabel;
  const char* optionFrame;
  std::array<const char*, 4> options;
  const char* bodies;
  const char* azimuthLabel;
  const char* azimuthBox;
  const char* azimuthTip;
  const char* upDown;
  const char* compassFrame;
  const char* compass;
};

// Entry 0 names the first place's controls and entry 1 the second's. The option names are in
// ViewOption order, because buildColumn casts the loop index to ViewOption.
const std::array<ColumnNames, 2> kNames{{
    {"First Place", "lblFirstPlace", "Frame3",
     {"optFixedMoon1", "optFixedSun1", "optFixedAzimuth1", "optPlanet1"}, "cmbPlanets1",
     "firstAzimuthHeading", "Text1", "azimuth in degrees (0 - 360)", "UpDown1", "Frame1", "firstCompass"},
    {"Second Place", "lblSecondPlace", "Frame4",
     {"optFixedMoon2", "optFixedSun2", "OptFixedAzimuth2", "optPlanet2"}, "cmbPlanets2",
     "secondAzimuthHeading", "Text2", "azimuth in degrees (0-360)", "UpDown2", "Frame2", "secondCompass"},
}};

// The captions are in ViewOption order, and the same four serve both columns.
const std::array<const char*, 4> kOptionCaptions{
    "Fixed on Moon", "Fixed on Sun", "Pick fixed viewing azimuth", "Mazzal (choose one below)"};

}  // namespace

ViewOrientationWindow::ViewOrientationWindow(QWidget* parent)
    // A dialog of the main window, not a tool window: a tool window shares the main window's
    // shortcuts, whose menu access keys would win over this window's own.
    : QWidget(parent, Qt::Dialog) {
  setObjectName(kForm);
  // The window deletes itself once closeEvent accepts, taking controller_ with it. A caller
  // holding the window or its controller() must not use them after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Viewing Orientation (degrees of Azimuth)  ( F1 for help)");

  auto* columns = new QHBoxLayout;
  for (int place = 0; place < 2; ++place) columns->addWidget(buildColumn(place));
  auto* accept = new QPushButton("&Accept");
  accept->setObjectName("Acceptbut");
  auto* acceptRecord = new QPushButton("Accept && &Record");
  acceptRecord->setObjectName("AcceptRecordbut");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept);
  buttons->addWidget(acceptRecord);
  statusBar_ = new QStatusBar;
  statusBar_->setObjectName("statusBar");
  statusBar_->setSizeGripEnabled(false);
  hint_ = new QLabel;
  hint_->setTextFormat(Qt::PlainText);
  statusBar_->addWidget(hint_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
  layout->addWidget(statusBar_);
  // The window keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(accept, &QPushButton::clicked, this,
          [this] { RunWindowHandler("Acceptbut_Click", kForm, [this] { controller_.accept(); }); });
  connect(acceptRecord, &QPushButton::clicked, this, [this] {
    RunWindowHandler("AcceptRecordbut_Click", kForm, [this] { controller_.acceptAndRecord(); });
  });

  // This is set only after both columns are built, because showControls dereferences every widget
  // pointer in columns_. Setting it before load lets each notify() during load refresh the
  // widgets.
  controller_.controlsChanged = [this] { showControls(); };
  if (displayDialogHooks().centreOnMainWindow) displayDialogHooks().centreOnMainWindow(*this);
  RunWindowHandler("Form_Load", kForm, [this] { controller_.load(); });
  // This runs even when load reported an error part way through, so the widgets still match
  // whatever state the controller reached.
  showControls();
}

QWidget* ViewOrientationWindow::buildColumn(int place) {
  const ColumnNames& names = kNames[place];
  Column& c = columns_[place];
  auto* heading = new QLabel(names.heading);
  c.placeName = new QLabel;
  c.placeName->setObjectName(names.placeLabel);
  c.placeName->setTextFormat(Qt::PlainText);

  c.optionFrame = new QGroupBox;
  c.optionFrame->setObjectName(names.optionFrame);
  auto* optionLayout = new QVBoxLayout(c.optionFrame);
  for (int i = 0; i < 4; ++i) {
    c.options[i] = new QRadioButton(kOptionCaptions[i]);
    c.options[i]->setObjectName(names.options[i]);
    optionLayout->addWidget(c.options[i]);
    const auto option = static_cast<ViewOption>(i);
    connect(c.options[i], &QRadioButton::clicked, this, [this, place, option] {
      // Clicking the option already selected does nothing. Running selectOption again would
      // rewrite the view and redraw for no change.
      if (controller_.column(place).option == option) return;
      RunWindowHandler("opt_Click", kForm, [&] { controller_.selectOption(place, option); });
    });
  }
  c.options[3]->setToolTip("Follow one of the mazzolos");
  c.bodies = new QComboBox;
  c.bodies->setObjectName(names.bodies);
  // The placeholder shows while the current index is -1, which is what showControls sets when no
  // entry is chosen.
  c.bodies->setPlaceholderText("Pick a planet");
  c.bodies->setToolTip("Pick a planet to follow");
  optionLayout->addWidget(c.bodies);
  // activated fires only for the user's choice, not for the setCurrentIndex calls in showControls.
  connect(c.bodies, &QComboBox::activated, this, [this, place](int index) {
    RunWindowHandler("cmbPlanets_Click", kForm, [&] { controller_.selectBody(place, index); });
  });

  c.azimuthLabel = new QLabel("Viewing Azimuth");
  c.azimuthLabel->setObjectName(names.azimuthLabel);
  c.azimuthBox = new QLineEdit;
  c.azimuthBox->setObjectName(names.azimuthBox);
  c.azimuthBox->setToolTip(names.azimuthTip);
  c.azimuthBox->setAlignment(Qt::AlignCenter);
  // textEdited fires only for typing, so each keystroke reaches the controller, which turns the
  // view once the text parses as a number.
  connect(c.azimuthBox, &QLineEdit::textEdited, this, [this, place](const QString& text) {
    RunWindowHandler("Text_Change", kForm,
                     [&] { controller_.setAzimuthText(place, text.toStdString()); });
  });
  // Return, or the keyboard going elsewhere: text that turned the view nowhere gives way to
  // the azimuth in force.
  connect(c.azimuthBox, &QLineEdit::editingFinished, this, [this, place] {
    RunWindowHandler("Text_LostFocus", kForm, [&] { controller_.showAzimuthInForce(place); });
  });
  c.up = new QToolButton;
  c.up->setObjectName(QString(names.upDown) + "Up");
  c.up->setArrowType(Qt::UpArrow);
  c.down = new QToolButton;
  c.down->setObjectName(QString(names.upDown) + "Down");
  c.down->setArrowType(Qt::DownArrow);
  // Up steps +10 and down -10 degrees through stepAzimuth. The lambda copies `direction` by name
  // because a structured binding cannot be captured directly in C++17.
  for (auto [button, direction] : {std::pair{c.up, 1}, std::pair{c.down, -1}})
    connect(button, &QToolButton::clicked, this, [this, place, direction = direction] {
      RunWindowHandler("UpDown_Change", kForm, [&] { controller_.stepAzimuth(place, direction); });
    });
  auto* azimuthRow = new QHBoxLayout;
  azimuthRow->addWidget(c.azimuthLabel);
  azimuthRow->addWidget(c.azimuthBox);
  azimuthRow->addWidget(c.up);
  azimuthRow->addWidget(c.down);

  c.compassFrame = new QGroupBox;
  c.compassFrame->setObjectName(names.compassFrame);
  c.compass = new CompassPicture;
  c.compass->setObjectName(names.compass);
  auto* compassLayout = new QVBoxLayout(c.compassFrame);
  compassLayout->addWidget(c.compass);
  // The compass signals report positions in twips, which is the unit compassClicked and
  // compassHovered take.
  connect(c.compass, &CompassPicture::leftReleased, this, [this, place](double x, double y) {
    RunWindowHandler("Picture_MouseUp", kForm, [&] { controller_.compassClicked(place, x, y); });
  });
  connect(c.compass, &CompassPicture::hovered, this, [this, place](double x, double y) {
    RunWindowHandler("Picture_MouseMove", kForm, [&] { controller_.compassHovered(place, x, y); });
  });

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->addWidget(heading);
  layout->addWidget(c.placeName);
  layout->addWidget(c.optionFrame);
  layout->addLayout(azimuthRow);
  layout->addWidget(c.compassFrame);
  return column;
}

// Shows the controller's controls; the controls' own signals stay quiet meanwhile.
void ViewOrientationWindow::showControls() {
  for (int place = 0; place < 2; ++place) {
    const OrientationColumn& state = controller_.column(place);
    Column& c = columns_[place];
    c.optionFrame->setEnabled(state.optionsEnabled);
    for (int i = 0; i < 4; ++i) {
      const QSignalBlocker quiet(c.options[i]);
      // Exactly one button is checked: the one whose index is the controller's option.
      c.options[i]->setChecked(static_cast<int>(state.option) == i);
    }
    {
      const QSignalBlocker quiet(c.bodies);
      QStringList names;
      for (const std::string& name : state.bodyList) names << Text(name);
      QStringList shown;
      for (int i = 0; i < c.bodies->count(); ++i) shown << c.bodies->itemText(i);
      // Comparing first avoids clearing and refilling the list on every refresh. The first refresh
      // after load fills it, and later refreshes with the same names leave it alone.
      if (shown != names) {
        c.bodies->clear();
        c.bodies->addItems(names);
      }
      // -1 clears the selection and brings back the "Pick a planet" placeholder.
      c.bodies->setCurrentIndex(state.bodyListIndex);
      c.bodies->setEnabled(state.bodyListEnabled);
    }
    {
      const QSignalBlocker quiet(c.azimuthBox);
      // Writing only when the text differs keeps the cursor in place while typing. After a
      // keystroke the controller's azimuthText already equals the box's text, so setText is not
      // called and the cursor does not jump to the end.
      if (c.azimuthBox->text() != Text(state.azimuthText)) c.azimuthBox->setText(Text(state.azimuthText));
    }
    // A single flag, compassEnabled, governs the label, the box, both arrows and the compass
    // frame. Disabling the group box also disables the compass inside it.
    for (QWidget* w : std::initializer_list<QWidget*>{c.azimuthLabel, c.azimuthBox, c.up, c.down,
                                                      c.compassFrame})
      w->setEnabled(state.compassEnabled);
    // The needle follows needleAzimuth even while the compass is disabled.
    c.compass->setNeedle(state.needleAzimuth);
    c.placeName->setText(Text(state.placeName));
  }
  hint_->setText(Text(controller_.hint()));
}

void ViewOrientationWindow::closeEvent(QCloseEvent* event) {
  // Every way of closing runs queryUnload, and the close is then always accepted, never refused.
  RunWindowHandler("Form_QueryUnload", kForm, [this] { controller_.queryUnload(); });
  event->accept();
}

void ViewOrientationWindow::keyPressEvent(QKeyEvent* event) {
  // F1 is taken here only when the openHelp hook is set; otherwise the key goes to QWidget as
  // usual.
  if (event->key() == Qt::Key_F1 && displayDialogHooks().openHelp) {
    displayDialogHooks().openHelp(kHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
