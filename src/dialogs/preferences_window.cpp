/*
 * Builds the preferences window's widgets in two columns over a PreferencesController and keeps
 * them as a view of it. Each control's user signal calls the matching controller method, most of
 * them inside RunWindowHandler under the handler name it stands for. The controller's
 * controlsChanged callback calls showControls, which writes every controller value back into the
 * widgets with their signals blocked, so showing never runs a handler again. The constructor sets
 * that callback before running load, so each change load makes is shown; closing runs queryUnload,
 * and the window deletes itself once closed.
 */
#include "dialogs/preferences_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <initializer_list>

#include "dialogs/display_dialog_hooks.h"
#include "dialogs/window_handler_guard.h"

namespace bq {
namespace {

// The form's name, used as its object name and as the owner named by every RunWindowHandler call.
constexpr const char* kForm = "brellPreferencesfm";
constexpr int kHelpTopic = 1040;
// Wrapped breaks captions at this width, which keeps the two columns of captions about the same
// width.
constexpr int kCaptionWidth = 58;  // characters per caption line

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A long caption broken into lines at blanks, so that the two columns keep their width.
QString Wrapped(const QString& caption) {
  // Words are split at single blanks, so a double blank yields an empty word and stays double in
  // the output.
  QString out;
  int lineLength = 0;
  for (const QString& word : caption.split(' ')) {
    // A word that would carry the line past 58 characters with its blank starts a new line, e.g. a
    // line of 55 plus " Greek" gives 61 and breaks; a single word longer than 58 still stays whole
    // on its own line.
    if (lineLength > 0 && lineLength + 1 + word.size() > kCaptionWidth) {
      out += '\n';
      lineLength = 0;
    } else if (!out.isEmpty()) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += static_cast<int>(word.size());
  }
  return out;
}

// A control's object name, caption and tooltip; an empty tip means no tooltip is set.
struct CheckText {
  const char* name;
  const char* caption;
  const char* tip;
};

// In PrefCheck order.
const std::array<CheckText, kPrefChecks> kChecks{{
    {"chkStartUp", "Update to computer's date/time",
     "At program's start, update the date and time to the computer's date and time"},
    {"chkSplit", "Show ephemerides of two places simultaneously",
     "Check here to display split screen on program startup"},
    {"chkPrefGrids1", "Show grids/axes for first place",
     "Check here to display grids and axes for first place"},
    {"chkPrefGrids2", "Show grids/axes for second place",
     "Check here to display grids and axes for second place"},
    {"chkHUD1", "Display HUD of  sun and moon for the first place",
     "Check here to display  HUD for first place"},
    {"chkHUD2", "Display HUD of sun and moon for the second place",
     "Check here to display HUD for second place"},
    {"chkPrefEphemerels", "Draw orbits of sun and moon for the two places",
     "Check here to display orbit lines"},
    {"chkOblateness", "Display sun's oblateness due to atmospheric refraction", ""},
    {"chkScroll", "Automatically scroll and speak out comments",
     "Check here to enable automatic scrolling and vocalization of script comments"},
    {"chkMazzolos", "Visible", "Check here to display the matzalos"},
    {"chkMazzolosInDay", "Show even in daytime",
     "Check the box to show the matzolos even during daytime"},
    {"chkHebrewNames", "Hebrew names", "Check to use Hebrew names instead of Greek names"},
    {"chkAutoRun",
     "Begin search for old/new moons automatically after completion of search for lunar "
     "conjunctions",
     "Check here to activate automatic searches"},
    {"chkMoladDisplay",
     "Display motion of sun and moon during searches for lunar conjunctions and during "
     "searches for old and new moons",
     "Check here to display the ephemerides during searches"},
    {"chkStrict",
     "Require that moon files maintain strict requirements of format in order to open them "
     "(avoids confusion)",
     "Check here to enable enforcement of strict formatting of Moon Search Files"},
}};

// In CalcOption order.
const std::array<CheckText, 4> kCalcOptions{{
    {"optAA", "Astronomical Almanac", "Moon positions accurate to 0.3 degrees between 1950 - 2050"},
    {"optElements", "Calculating Planetary Positions",
     "Moon positions accurate to 0.3 degrees between 1950 - 2050"},
    {"optMatLab", "MatLab Ephemeris Library (default)",
     "Moon positions accurate to 1' for any year after Creation"},
    {"optAlgorithms", "Astronomical Algorithms",
     "High precision lunar positions (10'' in longitude, 4'' in latitude) for any year after "
     "Creation"},
}};

// A framed group holding `widgets` one under the other.
QGroupBox* Group(const char* title, std::initializer_list<QWidget*> widgets) {
  // The group box takes the layout and, through it, each widget as children.
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  for (QWidget* w : widgets) layout->addWidget(w);
  return group;
}

// A centred text box with its label beside it.
QWidget* TextRow(QLineEdit*& box, const char* name, const char* text, const char* label,
                 const char* tip) {
  // The new box is handed back through the reference so the caller keeps it; text is the box's
  // first content, and the caption gets the stretch so the box stays at most 90 pixels wide.
  box = new QLineEdit(text);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignCenter);
  box->setMaximumWidth(90);
  if (*tip) box->setToolTip(tip);
  auto* caption = new QLabel(Wrapped(label));
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box);
  layout->addWidget(caption, 1);
  return row;
}

}  // namespace

PreferencesWindow::PreferencesWindow(QWidget* parent)
    // A dialog of the main window, not a tool window: a tool window shares the main window's
    // shortcuts, whose menu access keys would win over this window's own.
    : QWidget(parent, Qt::Dialog) {
  setObjectName(kForm);
  setAttribute(Qt::WA_DeleteOnClose);
  // The 124 blanks push the help hint away from the title.
  setWindowTitle("Options" + QString(124, ' ') + "(press F1 for help)");
  QFont font("Arial");
  font.setPointSizeF(8.25);
  setFont(font);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
  layout->addWidget(buildRightColumn(), 0, Qt::AlignTop);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Set before load so that every notify load makes reaches the widgets.
  controller_.controlsChanged = [this] { showControls(); };
  RunWindowHandler("Form_Load", kForm, [this] { controller_.load(); });
  // Shows the controller's state once load has returned.
  showControls();
  // Centred once the controls are filled and the layout has its size.
  if (displayDialogHooks().centreOnMainWindow) displayDialogHooks().centreOnMainWindow(*this);
}

// Each box is stored at its PrefCheck index; showControls reads all 15, so every PrefCheck needs a
// makeCheck call in one of the two columns.
QCheckBox* PreferencesWindow::makeCheck(PrefCheck box) {
  const CheckText& text = kChecks[static_cast<int>(box)];
  auto* check = new QCheckBox(Wrapped(text.caption));
  check->setObjectName(text.name);
  if (*text.tip) check->setToolTip(text.tip);
  // clicked comes from the user only, not from setChecked, so showing the controls never sets them
  // back into the controller.
  connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
    RunWindowHandler("chk_Click", kForm, [&] { controller_.setCheck(box, ticked ? 1 : 0); });
  });
  checks_[static_cast<int>(box)] = check;
  return check;
}

// The four options all sit in one group, which makes them exclude each other.
QRadioButton* PreferencesWindow::makeCalcOption(CalcOption option) {
  const CheckText& text = kCalcOptions[static_cast<int>(option)];
  auto* button = new QRadioButton(Wrapped(text.caption));
  button->setObjectName(text.name);
  button->setToolTip(text.tip);
  connect(button, &QRadioButton::clicked, this, [this, option] {
    RunWindowHandler("opt_Click", kForm, [&] { controller_.selectCalcOption(option); });
  });
  calcOptions_[static_cast<int>(option)] = button;
  return button;
}

QWidget* PreferencesWindow::buildLeftColumn() {
  zoom_ = new QComboBox;
  zoom_->setObjectName("cmbPrefZoom");
  zoom_->setToolTip("Choose the display's default zoom factor");
  // activated comes only from a user's choice, not from setCurrentIndex in showControls.
  connect(zoom_, &QComboBox::activated, this, [this](int entry) {
    RunWindowHandler("cmbPrefZoom_Click", kForm, [&] { controller_.selectZoom(entry); });
  });
  auto* top = new QWidget;
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(Group("Starting Zoom", {zoom_}));
  topLayout->addWidget(Group("Date/Time on Startup", {makeCheck(PrefCheck::StartUp)}));

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addWidget(Group("Split Screen", {makeCheck(PrefCheck::Split)}));
  layout->addWidget(
      Group("Grids/Axis", {makeCheck(PrefCheck::Grids1), makeCheck(PrefCheck::Grids2)}));
  layout->addWidget(Group("HUD displays for sun/moon azimuths and altitudes",
                          {makeCheck(PrefCheck::Hud1), makeCheck(PrefCheck::Hud2)}));
  layout->addWidget(Group("Orbit lines", {makeCheck(PrefCheck::Orbits)}));
  layout->addWidget(Group("Solar Oblateness", {makeCheck(PrefCheck::Oblateness)}));
  layout->addWidget(
      Group("Automatically scroll comments in scripts", {makeCheck(PrefCheck::Scroll)}));
  layout->addWidget(Group("Mazzolos (planets and constellations)",
                          {makeCheck(PrefCheck::Mazzolos), makeCheck(PrefCheck::MazzolosInDay),
                           makeCheck(PrefCheck::HebrewNames)}));
  return column;
}

QWidget* PreferencesWindow::buildRightColumn() {
  hillel_ = new QRadioButton(Wrapped(
      "Always use 29 days 12 hours 793 chalokim [the synodic period used by the Hebrew "
      "Calendar as enacted by  Hillel II approximately in the year 4119 (359)]"));
  hillel_->setObjectName("optHillel");
  hillel_->setToolTip("Check here to use synodic period of Chazal");
  astronomical_ = new QRadioButton(
      Wrapped("Use changing synodic period for years after 4119 (359)  based on astronomical "
              "observations"));
  astronomical_->setObjectName("optAstronomical");
  astronomical_->setToolTip("Check here to modify moladim with an astronomical correction factor");
  // Both synodic buttons share one handler, told apart by the hillel value copied into each
  // lambda.
  for (auto [button, hillel] : {std::pair{hillel_, true}, std::pair{astronomical_, false}})
    connect(button, &QRadioButton::clicked, this, [this, hillel = hillel] {
      RunWindowHandler("opt_Click", kForm, [&] { controller_.selectSynodic(hillel); });
    });
  // Option buttons in one frame exclude each other.
  auto* synodic = Group("Synodic period for moladim calculations", {hillel_, astronomical_});

  QWidget* meridian = TextRow(meridian_, "txtMeridian", "35.21667",
                              "deg. of E. long. (used to determine the UT of the molad emsoyee)",
                              "The east longitude meridian for  where the Jewish calendar was  "
                              "established");
  // Typed meridian and recent-file texts go straight to the controller without a handler or
  // notify; they are only read, and perhaps refused, when the window closes.
  connect(meridian_, &QLineEdit::textEdited, this, [this](const QString& text) {
    controller_.setMeridianText(text.toStdString());
  });
  QWidget* recent = TextRow(recentFiles_, "txtRecentFiles", "4",
                            "Max no. of recent script files to display in the Files menu", "");
  connect(recentFiles_, &QLineEdit::textEdited, this, [this](const QString& text) {
    controller_.setRecentFilesText(text.toStdString());
  });

  auto* calc = Group("Calculation method and ephemeral data",
                     {makeCalcOption(CalcOption::AA), makeCalcOption(CalcOption::Elements),
                      makeCalcOption(CalcOption::MatLab), makeCalcOption(CalcOption::Algorithms)});

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(synodic);
  layout->addWidget(Group("Automatic search for old/new moons", {makeCheck(PrefCheck::AutoRun)}));
  layout->addWidget(
      Group("Sun and Moon display during searches", {makeCheck(PrefCheck::MoladDisplay)}));
  layout->addWidget(Group("Meridian of Jewish Calendar", {meridian}));
  layout->addWidget(Group("Recent files", {recent}));
  layout->addWidget(Group("Strict formatting", {makeCheck(PrefCheck::Strict)}));
  layout->addWidget(calc);
  return column;
}

// Shows the controller's controls; the controls' own signals stay quiet meanwhile.
void PreferencesWindow::showControls() {
  {
    const QSignalBlocker quiet(zoom_);
    // The list is refilled only when its count differs from the controller's, so the 23 entries
    // are added once; an index of -1 leaves no entry shown.
    if (zoom_->count() != static_cast<int>(controller_.zoomEntries().size())) {
      zoom_->clear();
      for (const std::string& entry : controller_.zoomEntries()) zoom_->addItem(Text(entry));
    }
    zoom_->setCurrentIndex(controller_.zoomIndex());
  }
  // Disabled dependent boxes still show their values, as load keeps them.
  for (int i = 0; i < kPrefChecks; ++i) {
    const auto box = static_cast<PrefCheck>(i);
    const QSignalBlocker quiet(checks_[i]);
    checks_[i]->setChecked(controller_.check(box) == 1);
    checks_[i]->setEnabled(controller_.checkEnabled(box));
  }
  // Both synodic buttons are set explicitly, so one is always checked and the other cleared.
  hillel_->setChecked(controller_.hillel());
  astronomical_->setChecked(!controller_.hillel());
  for (int i = 0; i < 4; ++i)
    calcOptions_[i]->setChecked(static_cast<int>(controller_.calcOption()) == i);
  // Text is set only when it differs, so a notify from another control leaves the cursor in a box
  // being typed into where it is.
  if (meridian_->text() != Text(controller_.meridianText()))
    meridian_->setText(Text(controller_.meridianText()));
  if (recentFiles_->text() != Text(controller_.recentFilesText()))
    recentFiles_->setText(Text(controller_.recentFilesText()));
}

// Closing is never refused: queryUnload runs, then the window is deleted because of
// WA_DeleteOnClose.
void PreferencesWindow::closeEvent(QCloseEvent* event) {
  RunWindowHandler("Form_QueryUnload", kForm, [this] { controller_.queryUnload(); });
  event->accept();
}

void PreferencesWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens help only when the hook is set; otherwise the key goes on to QWidget like any other.
  if (event->key() == Qt::Key_F1 && displayDialogHooks().openHelp) {
    displayDialogHooks().openHelp(kHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
