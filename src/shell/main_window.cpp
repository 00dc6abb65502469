/*
 * Builds and wires the program's main window: the sky canvas with its status bars, second-place
 * strip, HUDs, comment lists and name labels, then the menus, the toolbar and the click handlers
 * for both. Each menu item and toolbar button carries two dynamic properties, what it needs from
 * the window registry and whether its own logic wants it enabled. applyEnabled combines them, and
 * the registry's change listener re-applies them to every item. Canvas mouse events, label clicks
 * and zoom-box keys reach their handlers through this window's event filter, each handler running
 * inside RunGuarded under a procedure name.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/guarded.h"
#include "platform/outlined_label.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/unclaimed_alt_keys.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "shell/artwork.h"
#include "shell/main_menus.h"
#include "shell/sky_panes.h"
#include "shell/toolbar_buttons.h"

namespace bq {

namespace {

MainWindow*& currentMainWindow() {
  static MainWindow* window = nullptr;
  return window;
}

// What an item needs from the registry, and whether its own logic wants it enabled.
constexpr const char* kNeeds = "bqNeeds";
constexpr const char* kWanted = "bqWanted";

// The comment lists' size, in twips.
constexpr double kCommentListWidth = 4500, kCommentListHeight = 1800;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

MainWindow* mainWindow() { return currentMainWindow(); }

// The build order matters: connectMenus looks items up by object name, so BuildMainMenus and
// buildToolbar must run first, and refreshAvailability comes last, once every item carries its
// properties.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("BrellQuarnetfm");
  setWindowTitle("Brell Quarnet");
  resize(1024, 700);

  buildSurface();
  BuildMainMenus(*menuBar());
  buildToolbar();
  connectMenus();
  DropUnclaimedAltKeys(*this);

  clock_.registerCommands(windowRegistry());
  // Single-shot at 100 ms, so the settled resize runs once, 100 ms after the timer was last
  // started.
  resizeTimer_.setSingleShot(true);
  resizeTimer_.setInterval(100);
  connect(&resizeTimer_, &QTimer::timeout, this,
          [this] { RunGuarded("MDIform_resize", [this] { applySettledResize(); }); });

  shutdownTimer_.setSingleShot(true);
  shutdownTimer_.setInterval(5000);
  connect(&shutdownTimer_, &QTimer::timeout, this, [this] { ShutdownTimerProc(); });
  endProgram_ = [] { QCoreApplication::quit(); };
  // A stalled close ends the process outright; the work files are closed before this runs.
  stallEnd_ = [] {
    // std::_Exit runs no destructors or atexit handlers and need not flush, so every C stream is
    // flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
  };

  // The first main window is the program's; a refused second copy never becomes it.
  if (!currentMainWindow()) {
    currentMainWindow() = this;
    // The listener re-applies availability after each registration, so an item disabled for a
    // missing handler enables itself once that handler is registered.
    windowRegistry().setChangeListener([this] { refreshAvailability(); });
  }
  refreshAvailability();
}

MainWindow::~MainWindow() {
  // Only the registered window clears the pointer and the listener, so destroying a second copy
  // leaves the first one's wiring in place.
  if (currentMainWindow() == this) {
    currentMainWindow() = nullptr;
    windowRegistry().setChangeListener(nullptr);
  }
}

// The sky canvas under the toolbar, the first place's moon bar and sun bar below it; the
// strip with the second place's bars, and the name labels, lie on the sky canvas where the pane layout puts them.
void MainWindow::buildSurface() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  skyCanvas_ = new SkyCanvas(central);
  // statusBars_ is in statusBarNumber order: number 1 is the first sun bar at index 0 and number 2
  // the first moon bar, although the layout stacks the moon bar above the sun bar.
  statusBars_[1] = new PanelStatusBar("firstMoonBar", 8, central);
  statusBars_[0] = new PanelStatusBar("firstSunBar", 7, central);
  layout->addWidget(skyCanvas_, 1);
  layout->addWidget(statusBars_[1]);
  layout->addWidget(statusBars_[0]);
  setCentralWidget(central);

  // A child of the sky canvas rather than of the layout, so it lies over the panes where
  // RefreshLayout places it; it stays hidden until split screen shows it.
  placeStrip_ = new QWidget(skyCanvas_);
  placeStrip_->setObjectName("placeStrip");
  placeStrip_->setAutoFillBackground(true);  // its bars must not show the sky through
  auto* strip = new QVBoxLayout(placeStrip_);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);
  statusBars_[2] = new PanelStatusBar("secondMoonBar", 8, placeStrip_);
  statusBars_[3] = new PanelStatusBar("secondSunBar", 7, placeStrip_);
  strip->addWidget(statusBars_[2]);
  strip->addWidget(statusBars_[3]);
  placeStrip_->hide();

  hud_ = CreateHudPictures(skyCanvas_);
  for (CommentList** list : {&firstCommentList_, &secondCommentList_}) {
    *list = new CommentList(skyCanvas_);
    (*list)->resize(TwipsToPixels(kCommentListWidth), TwipsToPixels(kCommentListHeight));
    (*list)->hide();  // until the script player shows a comment
  }
  firstCommentList_->setObjectName("firstCommentList");
  secondCommentList_->setObjectName("secondCommentList");
  skyCanvas_->installEventFilter(this);
  connect(skyCanvas_, &SkyCanvas::resized, this, [this] { skyCanvasResized(); });

  for (QLabel** label : {&firstPlaceLabel_, &secondPlaceLabel_}) {
    *label = new OutlinedLabel(skyCanvas_);
    (*label)->installEventFilter(this);
  }
  firstPlaceLabel_->setObjectName("firstPlaceLabel");
  secondPlaceLabel_->setObjectName("secondPlaceLabel");
  // The HUDs and names show once their HUD items are ticked (and the second place's in split
  // screen only).
  for (QWidget* hud : std::initializer_list<QWidget*>{firstPlaceLabel_, secondPlaceLabel_, hud_.firstSunHud,
                                                      hud_.firstMoonHud, hud_.secondSunHud, hud_.secondMoonHud})
    hud->hide();
}

void MainWindow::buildToolbar() {
  toolbar_ = addToolBar("toolbar");
  toolbar_->setObjectName("toolbar");
  toolbar_->setIconSize(QSize(24, 24));
  toolbar_->setMovable(false);
  // Buttons are numbered from 1, while the button table is 0-based, hence i - 1. buttons_ leaves
  // slot 0 empty, so a button's number is its index.
  for (int i = 1; i <= kToolbarButtonCount; ++i) {
    const ToolbarButtonSpec& entry = kToolbarButtons[std::size_t(i - 1)];
    QAction* button = nullptr;
    if (entry.action == ButtonAction::Separator) {
      button = toolbar_->addSeparator();
    } else if (i == kZoomButton) {
      cmbZoom_ = new QComboBox(toolbar_);
      cmbZoom_->setObjectName("cmbZoom");
      // The zoom button's slot holds the combo box's widget action, so toolbarButton and
      // refreshAvailability treat it like any other button.
      button = toolbar_->addWidget(cmbZoom_);
      cmbZoom_->installEventFilter(this);
      connect(cmbZoom_, &QComboBox::activated, this,
              [] { RunGuarded("cmbZoom_Click", [] { windowRegistry().run("cmbZoom_Click"); }); });
    } else {
      button = toolbar_->addAction(ToolbarIcon(entry.key), Text(entry.tooltip));
      button->setToolTip(Text(entry.tooltip));
      button->setCheckable(true);
      // Qt has already flipped the check state when triggered fires, so checked is the new state,
      // and setting its opposite restores the old one.
      connect(button, &QAction::triggered, this, [this, button](bool checked) {
        button->setChecked(!checked);  // the pressed look follows toolbarStates only
        RunGuarded("Toolbar1_ButtonClick", [&] { toolbarButtonClicked(button); });
      });
    }
    button->setObjectName(Text(entry.key));
    // The key goes into both the object name and the data. The target goes into kNeeds, so a
    // button whose target is not registered stays disabled.
    button->setData(Text(entry.key));
    button->setProperty(kNeeds, Text(entry.target));
    button->setProperty(kWanted, false);  // start-up enables its buttons
    buttons_[std::size_t(i)] = button;
  }
}

void MainWindow::connectMenus() {
  using Handler = void (MainWindow::*)();
  // Items with no registered command reach the window's own members through this table, keyed by
  // object name. An item in neither place gets a click that only restores its check mark.
  static const std::map<std::string_view, Handler> own = {
      {"Exitfm", &MainWindow::exitProgram},
      {"mnuLocation", &MainWindow::showPlaces},
      {"mnuFirstPlace", &MainWindow::mapFirstPlaceLines},
      {"mnuSecondPlace", &MainWindow::mapSecondPlaceLines},
      {"mnuTerminator", &MainWindow::mapTerminator},
      {"mnuGPS", &MainWindow::toggleGps},
      {"mnuGPSsetup", &MainWindow::showGpsSetup},
      {"mnuGridLines1", &MainWindow::toggleFirstPlaceGrid},
      {"mnuGridLines2", &MainWindow::toggleSecondPlaceGrid},
      {"fmHUDfirst", &MainWindow::toggleFirstPlaceHud},
      {"fmHUDSecond", &MainWindow::toggleSecondPlaceHud},
      {"mnuEphemerels", &MainWindow::toggleOrbitLines},
      {"mnuMazzolos", &MainWindow::toggleZodiac},
      {"mnuRefresh", &MainWindow::refreshDisplay},
      {"mnuOptions", &MainWindow::showPreferences},
      {"mnuSearch", &MainWindow::showSearchWindow},
      {"helptopicsfm", &MainWindow::showHelpContents},
      {"mnuUpdatesCheck", &MainWindow::toggleUpdatesCheck},
      {"aboutbrellquarnetfm", &MainWindow::openAboutBox},
  };
  for (const MenuItemSpec& entry : kMainMenus) {
    QAction* action = menuItem(Text(entry.name));
    // Unnamed separators are skipped, since menuItem returns nullptr for an empty name.
    if (!action) continue;
    action->setProperty(kNeeds, Text(entry.needs));
    // Menus and named separators get the properties too, so a menu's availability follows its
    // needs; only items get click handlers.
    action->setProperty(kWanted, entry.enabled);
    if (entry.kind != MenuKind::Item) continue;
    // The name RunGuarded runs the click under; for example, mnuGridLines1 gives
    // mnuGridLines1_Click.
    const std::string procedure = std::string(entry.name) + "_Click";
    std::function<void()> handler;
    if (!entry.command.empty()) {
      handler = [command = std::string(entry.command)] { windowRegistry().run(command); };
    } else if (const auto it = own.find(entry.name); it != own.end()) {
      handler = [this, member = it->second] { (this->*member)(); };
    }
    connect(action, &QAction::triggered, this, [action, procedure, handler](bool checked) {
      if (action->isCheckable()) action->setChecked(!checked);  // the handler sets the mark
      if (handler) RunGuarded(procedure, handler);
    });
  }
  // The sky display reads these check marks from the shared state: keep it in step.
  const std::pair<const char*, Flag MenuChecks::*> mirrored[] = {
      {"cmdSplitScreen", &MenuChecks::splitScreen},
      {"mnuGridLines1", &MenuChecks::gridLines1},
      {"mnuGridLines2", &MenuChecks::gridLines2},
      {"mnuEphemerels", &MenuChecks::ephemerels}};
  for (const auto& [name, field] : mirrored) {
    QAction* action = menuItem(name);
    // The flags use -1 for checked and 0 for unchecked. The start value is copied now, and the
    // toggled signal then keeps it current, since it fires on any change, including a handler's
    // setChecked.
    programState().menuChecks.*field = action->isChecked() ? -1 : 0;
    connect(action, &QAction::toggled, this,
            [field = field](bool on) { programState().menuChecks.*field = on ? -1 : 0; });
  }
}

PanelStatusBar* MainWindow::statusBarNumber(int number) const {
  // Maps numbers 1 to 4 onto indices 0 to 3; anything else gives nullptr.
  return number >= 1 && number <= 4 ? statusBars_[std::size_t(number - 1)] : nullptr;
}

QAction* MainWindow::toolbarButton(int index) const {
  return index >= 1 && index <= kToolbarButtonCount ? buttons_[std::size_t(index)] : nullptr;
}

QAction* MainWindow::menuItem(const QString& name) const {
  // The empty check matters: findChild with an empty name matches any object name, so it would
  // return whichever QAction it found first.
  return name.isEmpty() ? nullptr : menuBar()->findChild<QAction*>(name);
}

QMenu* MainWindow::menu(const QString& name) const {
  return menuBar()->findChild<QMenu*>(name);
}

bool MainWindow::isItemChecked(const QString& name) const {
  const QAction* item = menuItem(name);
  return item && item->isChecked();
}

void MainWindow::applyEnabled(QAction* action) {
  const QString needs = action->property(kNeeds).toString();
  const bool available = needs.isEmpty() || windowRegistry().provides(needs.toStdString());
  // Enabled only when both conditions hold. For example, mnuOpen is wanted but stays disabled
  // until mnuOpen_Click is registered, while mnuFile needs nothing yet stays disabled until its
  // wanted flag is set.
  action->setEnabled(action->property(kWanted).toBool() && available);
}

void MainWindow::setToolbarButtonEnabled(int index, bool enabled) {
  if (QAction* button = toolbarButton(index)) {
    // Stores the wish before re-applying, so a later registration can still enable the button
    // without another call.
    button->setProperty(kWanted, enabled);
    applyEnabled(button);
  }
}

void MainWindow::setMenuItemEnabled(const QString& name, bool enabled) {
  if (QAction* item = menuItem(name)) {
    item->setProperty(kWanted, enabled);
    applyEnabled(item);
  }
}

void MainWindow::refreshAvailability() {
  for (QAction* button : buttons_)
    if (button) applyEnabled(button);
  // Walks the menu table rather than the menu bar, so only the table's named entries are
  // refreshed.
  for (const MenuItemSpec& entry : kMainMenus)
    if (QAction* item = menuItem(Text(entry.name))) applyEnabled(item);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning true drops the key press, so a menu shortcut never reaches the box; every other
  // event goes on to it.
  if (watched == cmbZoom_) {
    // A menu item's key reaches the zoom box only while the item is disabled, and then does
    // nothing: the box would take F4 to open its list, which then takes the keys after it.
    return event->type() == QEvent::KeyPress &&
           IsMainMenuShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()));
  }
  if (watched == skyCanvas_) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
      // Positions are converted from pixels to twips, the unit the sky handlers take.
      const QPointF at = static_cast<QMouseEvent*>(event)->position() * kTwipsPerPixel;
      const float x = float(at.x()), y = float(at.y());
      if (type == QEvent::MouseButtonPress)
        RunGuarded("Picture1_MouseDown", [&] { skyMousePressed(x, y); });
      else
        RunGuarded("Picture1_MouseMove", [&] { skyMouseMoved(x, y); });
    } else if (type == QEvent::MouseButtonRelease) {
      RunGuarded("Picture1_MouseUp", [this] { skyMouseReleased(); });
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == firstPlaceLabel_) RunGuarded("Label6_Click", [this] { showFirstPlaceListName(); });
    if (watched == secondPlaceLabel_) RunGuarded("Label5_Click", [this] { showSecondPlaceListName(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace bq
