#include "shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "shell/artwork.h"
#include "shell/guarded.h"
#include "shell/main_menus.h"
#include "shell/sky_panes.h"
#include "shell/toolbar_buttons.h"
#include "shell/window_helpers.h"
#include "shell/window_registry.h"

namespace bq {

namespace {

BrellQuarnetfm*& currentMainForm() {
  static BrellQuarnetfm* form = nullptr;
  return form;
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

BrellQuarnetfm* MainForm() { return currentMainForm(); }

BrellQuarnetfm::BrellQuarnetfm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("BrellQuarnetfm");
  setWindowTitle("Brell Quarnet");
  resize(1024, 700);

  buildSurface();
  BuildMainMenus(*menuBar());
  buildToolbar();
  connectMenus();

  clock_.registerCommands(windowRegistry());
  resizeTimer_.setSingleShot(true);
  resizeTimer_.setInterval(100);
  connect(&resizeTimer_, &QTimer::timeout, this,
          [this] { RunGuarded("MDIform_resize", [this] { MDIform_resize(); }); });

  shutdownTimer_.setSingleShot(true);
  shutdownTimer_.setInterval(5000);
  connect(&shutdownTimer_, &QTimer::timeout, this, [this] { ShutdownTimerProc(); });
  endProgram_ = [] { QCoreApplication::quit(); };
  // A stalled close ends the process outright; the work files are closed before this runs.
  stallEnd_ = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };

  // The first main window is the program's; a refused second copy never becomes it.
  if (!currentMainForm()) {
    currentMainForm() = this;
    windowRegistry().setChangeListener([this] { refreshAvailability(); });
  }
  refreshAvailability();
}

BrellQuarnetfm::~BrellQuarnetfm() {
  if (currentMainForm() == this) {
    currentMainForm() = nullptr;
    windowRegistry().setChangeListener(nullptr);
  }
}

// Picture1 under the toolbar, the first place's moon bar StatusBar2 and sun bar StatusBar1
// below it; the strip Picture4 with the second place's bars, and the name labels, lie on
// Picture1 where the pane layout puts them.
void BrellQuarnetfm::buildSurface() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  picture1_ = new SkyCanvas(central);
  statusBars_[1] = new PanelStatusBar("StatusBar2", 8, central);
  statusBars_[0] = new PanelStatusBar("StatusBar1", 7, central);
  layout->addWidget(picture1_, 1);
  layout->addWidget(statusBars_[1]);
  layout->addWidget(statusBars_[0]);
  setCentralWidget(central);

  picture4_ = new QWidget(picture1_);
  picture4_->setObjectName("Picture4");
  picture4_->setAutoFillBackground(true);  // its bars must not show the sky through
  auto* strip = new QVBoxLayout(picture4_);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);
  statusBars_[2] = new PanelStatusBar("StatusBar3", 8, picture4_);
  statusBars_[3] = new PanelStatusBar("StatusBar4", 7, picture4_);
  strip->addWidget(statusBars_[2]);
  strip->addWidget(statusBars_[3]);
  picture4_->hide();

  hud_ = CreateHudPictures(picture1_);
  for (QListWidget** list : {&list1_, &list2_}) {
    *list = new QListWidget(picture1_);
    (*list)->resize(TwipsToPixels(kCommentListWidth), TwipsToPixels(kCommentListHeight));
    (*list)->hide();  // until the script player shows a comment
  }
  list1_->setObjectName("List1");
  list2_->setObjectName("List2");
  picture1_->installEventFilter(this);

  for (QLabel** label : {&label6_, &label5_}) {
    *label = new QLabel(picture1_);
    (*label)->setTextFormat(Qt::PlainText);
    (*label)->setStyleSheet("color: white; background: transparent;");
    (*label)->installEventFilter(this);
  }
  label6_->setObjectName("Label6");
  label5_->setObjectName("Label5");
  // The HUDs and names show once their HUD items are ticked (and the second place's in split
  // screen only).
  for (QWidget* hud : std::initializer_list<QWidget*>{label6_, label5_, hud_.picture2,
                                                      hud_.picture3, hud_.picture5, hud_.picture6})
    hud->hide();
}

void BrellQuarnetfm::buildToolbar() {
  toolbar1_ = addToolBar("Toolbar1");
  toolbar1_->setObjectName("Toolbar1");
  toolbar1_->setIconSize(QSize(24, 24));
  toolbar1_->setMovable(false);
  for (int i = 1; i <= kToolbarButtonCount; ++i) {
    const ToolbarButtonSpec& entry = kToolbarButtons[std::size_t(i - 1)];
    QAction* button = nullptr;
    if (entry.action == ButtonAction::Separator) {
      button = toolbar1_->addSeparator();
    } else if (i == kZoomButton) {
      cmbZoom_ = new QComboBox(toolbar1_);
      cmbZoom_->setObjectName("cmbZoom");
      button = toolbar1_->addWidget(cmbZoom_);
      connect(cmbZoom_, &QComboBox::activated, this,
              [] { RunGuarded("cmbZoom_Click", [] { windowRegistry().run("cmbZoom_Click"); }); });
    } else {
      button = toolbar1_->addAction(ToolbarIcon(entry.key), Text(entry.tooltip));
      button->setToolTip(Text(entry.tooltip));
      button->setCheckable(true);
      connect(button, &QAction::triggered, this, [this, button](bool checked) {
        button->setChecked(!checked);  // the pressed look follows toolbarStates only
        RunGuarded("Toolbar1_ButtonClick", [&] { Toolbar1_ButtonClick(button); });
      });
    }
    button->setObjectName(Text(entry.key));
    button->setData(Text(entry.key));
    button->setProperty(kNeeds, Text(entry.target));
    button->setProperty(kWanted, false);  // start-up enables its buttons
    buttons_[std::size_t(i)] = button;
  }
}

void BrellQuarnetfm::connectMenus() {
  using Handler = void (BrellQuarnetfm::*)();
  static const std::map<std::string_view, Handler> own = {
      {"Exitfm", &BrellQuarnetfm::Exitfm_Click},
      {"mnuLocation", &BrellQuarnetfm::mnuLocation_Click},
      {"mnuFirstPlace", &BrellQuarnetfm::mnuFirstPlace_Click},
      {"mnuSecondPlace", &BrellQuarnetfm::mnuSecondPlace_Click},
      {"mnuTerminator", &BrellQuarnetfm::mnuTerminator_Click},
      {"mnuGPS", &BrellQuarnetfm::mnuGPS_Click},
      {"mnuGPSsetup", &BrellQuarnetfm::mnuGPSsetup_Click},
      {"mnuGridLines1", &BrellQuarnetfm::mnuGridLines1_Click},
      {"mnuGridLines2", &BrellQuarnetfm::mnuGridLines2_Click},
      {"fmHUDfirst", &BrellQuarnetfm::fmHUDfirst_Click},
      {"fmHUDSecond", &BrellQuarnetfm::fmHUDSecond_Click},
      {"mnuEphemerels", &BrellQuarnetfm::mnuEphemerels_Click},
      {"mnuMazzolos", &BrellQuarnetfm::mnuMazzolos_Click},
      {"mnuRefresh", &BrellQuarnetfm::mnuRefresh_Click},
      {"mnuOptions", &BrellQuarnetfm::mnuOptions_Click},
      {"mnuSearch", &BrellQuarnetfm::mnuSearch_Click},
      {"helptopicsfm", &BrellQuarnetfm::helptopicsfm_Click},
      {"mnuUpdatesCheck", &BrellQuarnetfm::mnuUpdatesCheck_Click},
      {"aboutbrellquarnetfm", &BrellQuarnetfm::aboutbrellquarnetfm_Click},
  };
  for (const MenuItemSpec& entry : kMainMenus) {
    QAction* action = menuItem(Text(entry.name));
    if (!action) continue;
    action->setProperty(kNeeds, Text(entry.needs));
    action->setProperty(kWanted, entry.enabled);
    if (entry.kind != MenuKind::Item) continue;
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
    module1().menuChecks.*field = action->isChecked() ? -1 : 0;
    connect(action, &QAction::toggled, this,
            [field = field](bool on) { module1().menuChecks.*field = on ? -1 : 0; });
  }
}

PanelStatusBar* BrellQuarnetfm::statusBarNumber(int number) const {
  return number >= 1 && number <= 4 ? statusBars_[std::size_t(number - 1)] : nullptr;
}

QAction* BrellQuarnetfm::toolbarButton(int index) const {
  return index >= 1 && index <= kToolbarButtonCount ? buttons_[std::size_t(index)] : nullptr;
}

QAction* BrellQuarnetfm::menuItem(const QString& name) const {
  return name.isEmpty() ? nullptr : menuBar()->findChild<QAction*>(name);
}

QMenu* BrellQuarnetfm::menu(const QString& name) const {
  return menuBar()->findChild<QMenu*>(name);
}

bool BrellQuarnetfm::isItemChecked(const QString& name) const {
  const QAction* item = menuItem(name);
  return item && item->isChecked();
}

void BrellQuarnetfm::applyEnabled(QAction* action) {
  const QString needs = action->property(kNeeds).toString();
  const bool available = needs.isEmpty() || windowRegistry().provides(needs.toStdString());
  action->setEnabled(action->property(kWanted).toBool() && available);
}

void BrellQuarnetfm::setToolbarButtonEnabled(int index, bool enabled) {
  if (QAction* button = toolbarButton(index)) {
    button->setProperty(kWanted, enabled);
    applyEnabled(button);
  }
}

void BrellQuarnetfm::setMenuItemEnabled(const QString& name, bool enabled) {
  if (QAction* item = menuItem(name)) {
    item->setProperty(kWanted, enabled);
    applyEnabled(item);
  }
}

void BrellQuarnetfm::refreshAvailability() {
  for (QAction* button : buttons_)
    if (button) applyEnabled(button);
  for (const MenuItemSpec& entry : kMainMenus)
    if (QAction* item = menuItem(Text(entry.name))) applyEnabled(item);
}

bool BrellQuarnetfm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture1_) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
      const QPointF at = static_cast<QMouseEvent*>(event)->position() * kTwipsPerPixel;
      const float x = float(at.x()), y = float(at.y());
      if (type == QEvent::MouseButtonPress)
        RunGuarded("Picture1_MouseDown", [&] { Picture1_MouseDown(x, y); });
      else
        RunGuarded("Picture1_MouseMove", [&] { Picture1_MouseMove(x, y); });
    } else if (type == QEvent::MouseButtonRelease) {
      RunGuarded("Picture1_MouseUp", [this] { Picture1_MouseUp(); });
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == label6_) RunGuarded("Label6_Click", [this] { Label6_Click(); });
    if (watched == label5_) RunGuarded("Label5_Click", [this] { Label5_Click(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace bq
