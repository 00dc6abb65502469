#include "search/search_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "dialogs/up_down_arrows.h"
#include "search/search_layout.h"

namespace bq {
namespace {

constexpr int kTwipsPerPixel = 15;
// The caption and borders that the window's outer size holds beyond its client area.
constexpr int kBorderWidthTwips = 120;
constexpr int kBorderHeightTwips = 405;

int Px(int twips) { return twips / kTwipsPerPixel; }

const char* const kPlaceNames[2] = {"first", "second"};

}  // namespace

SearchWindow::SearchWindow(SearchController& controller, QWidget* parent)
    : QWidget(parent, Qt::Tool), controller_(controller) {
  setObjectName("BrellSearchfm");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Search" + QString(80, ' ') + "(press F1 for help)");
  setStyleSheet("SearchWindow { background-color: #c0c0c0; }");
  setAttribute(Qt::WA_StyledBackground);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("searchTabs");
  tabs_->addTab(buildCriteriaTab(0), "&1st place parameters");
  tabs_->addTab(buildCriteriaTab(1), "&2nd place parameters");
  tabs_->addTab(buildPairTab(), "&Additional Criteria");
  tabs_->addTab(buildStepsTab(), "&Search time constants");
  tabs_->addTab(buildSearchTab(), "&Search for moladim and old/new moons");

  auto* progressFrame = new QWidget(this);
  progressFrame->setObjectName("progressFrame");
  auto* progress = new QProgressBar(progressFrame);
  bind(progress, "progressBar")->setGeometry(Px(120), Px(150), Px(8055), Px(300));
  auto* stop = new QPushButton("Stop", progressFrame);
  stop->setToolTip("Press to halt the search");
  bind(stop, "stopButton")->setGeometry(Px(8280), Px(170), Px(495), Px(275));
  connect(stop, &QPushButton::clicked, &controller_, &SearchController::stop);

  auto* report = new QPushButton(QIcon(":/icons/summarykeyfm.svg"), "", this);
  report->setToolTip("Summary of search results");
  bind(report, "reportButton")->setGeometry(Px(120), 0, Px(375), Px(300));
  auto* record = new QPushButton("Accept && &Record Search Parameters", this);
  bind(record, "recordButton")->setGeometry(Px(960), 0, Px(3735), Px(300));
  connect(record, &QPushButton::clicked, &controller_, &SearchController::acceptAndRecord);
  auto* accept = new QPushButton("&Accept Search Parameters", this);
  bind(accept, "acceptButton")->setGeometry(Px(4680), 0, Px(2895), Px(300));
  connect(accept, &QPushButton::clicked, &controller_, &SearchController::accept);
  auto* printSetup = new QPushButton(QIcon(":/icons/printlistfm.svg"), "", this);
  printSetup->setToolTip("Printer setup");
  bind(printSetup, "printSetupButton")->setGeometry(Px(8040), 0, Px(375), Px(300));
  auto* print = new QPushButton(QIcon(":/icons/printlistfm.svg"), "", this);
  print->setToolTip("Print currently visible listing");
  bind(print, "printButton")->setGeometry(Px(8400), 0, Px(375), Px(300));
  statusPanel_ = new QLabel(this);
  statusPanel_->setObjectName("statusPanel");
  statusPanel_->setTextFormat(Qt::PlainText);
  statusPanel_->setFrameShape(QFrame::Panel);
  statusPanel_->setFrameShadow(QFrame::Sunken);

  connect(&controller_, &SearchController::controlChanged, this, &SearchWindow::showControl);
  connect(&controller_, &SearchController::dropDownChanged, this, &SearchWindow::showDropDown);
  connect(&controller_, &SearchController::listsShownChanged, this, &SearchWindow::showLists);
  connect(&controller_, &SearchController::statusTextChanged, this, [this] {
    statusPanel_->setText(QString::fromStdString(controller_.statusText()));
  });
  connect(&controller_, &SearchController::unloaded, this, [this] {
    if (!closed_) close();
  });

  // The split-screen command enables these two by their names.
  for (const char* name : {"secondPlaceSearchBox", "pairCriteriaBox"})
    findChild<QWidget*>(name)->installEventFilter(this);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  controller_.load();
  QApplication::restoreOverrideCursor();
  for (QWidget* widget : findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
      showControl(widget->objectName());
  for (int list = 0; list < 4; ++list) showDropDown(list);
  showLists();
  resize(Px(8910 - kBorderWidthTwips), Px(6000 - kBorderHeightTwips));
  if (controller_.services.centreOnMainWindow) controller_.services.centreOnMainWindow(*this);
}

QWidget* SearchWindow::bind(QWidget* widget, const std::string& name) {
  widget->setObjectName(QString::fromStdString(name));
  return widget;
}

QWidget* SearchWindow::checkBox(const std::string& name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  connect(box, &QCheckBox::clicked, this, [this, name](bool ticked) {
    controller_.setCheckState(name, ticked ? 1 : 0);
  });
  return bind(box, name);
}

QWidget* SearchWindow::textBox(const std::string& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  connect(box, &QLineEdit::textEdited, this,
          [this, name](const QString& text) { controller_.typeText(name, text.toStdString()); });
  return bind(box, name);
}

QWidget* SearchWindow::option(const std::string& name, const char* caption, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setAutoExclusive(false);  // the controller keeps each group's choice
  connect(button, &QRadioButton::clicked, this, [this, name] { controller_.chooseOption(name); });
  return bind(button, name);
}

QWidget* SearchWindow::arrows(const std::string& name, int minimum, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(minimum, maximum);
  box->setFixedWidth(Px(600));
  connect(box, &QSpinBox::valueChanged, this,
          [this, name](int value) { controller_.moveArrows(name, value); });
  return bind(box, name);
}

QWidget* SearchWindow::buddyArrows(const std::string& name, const std::string& box, QWidget* parent) {
  return bind(new UpDownArrows(parent->findChild<QLineEdit*>(QString::fromStdString(box)), 0, 10000, parent), name);
}

QComboBox* SearchWindow::dropDown(const std::string& name, SearchController::ListId list,
                                  QWidget* parent) {
  auto* combo = new QComboBox(parent);
  bind(combo, name);
  connect(combo, &QComboBox::activated, this,
          [this, list](int index) { controller_.choose(list, index); });
  dropDowns_[int(list)] = combo;
  return combo;
}

QTreeView* SearchWindow::resultView(const std::string& name, ResultList& list, bool moons,
                                    QWidget* parent) {
  auto* view = new QTreeView(parent);
  bind(view, name);
  view->setModel(&list);
  view->setRootIsDecorated(false);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->header()->setSectionsClickable(true);
  const auto widths = [view, &list] {
    for (int i = 0; i < int(list.columns().size()); ++i)
      view->setColumnWidth(i, Px(list.columns()[std::size_t(i)].widthTwips));
  };
  widths();
  connect(&list, &QAbstractItemModel::headerDataChanged, view, widths);
  connect(view->header(), &QHeaderView::sectionClicked, this, [this, moons](int column) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    moons ? controller_.sortMoons(column) : controller_.sortMoladim(column);
    QApplication::restoreOverrideCursor();
  });
  if (moons)
    connect(view, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { controller_.goToMoonRow(index.row()); });
  else
    connect(view, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { controller_.goToMoladRow(index.row()); });
  return view;
}

QWidget* SearchWindow::buildCriteriaTab(int place) {
  const std::string p = kPlaceNames[place];
  static const char* const frames[4] = {"Require minimum solar depression",
                                        "Require minimum separation in altitudes",
                                        "Require minimum separation in azimuths",
                                        "Require minimum elongation (moon-sun separat.)"};
  static const char* const criteria[4] = {"SolarDepression", "AltitudeSeparation",
                                          "AzimuthSeparation", "Elongation"};
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  column->addWidget(checkBox(place == 0 ? "firstPlaceSearchBox" : "secondPlaceSearchBox",
                             "&Enable Search", tab));
  auto* limitRow = new QHBoxLayout;
  limitRow->addWidget(bind(new QLabel("Search begins and ends at lunar phase or difference in "
                                      "ecliptic longitude or angular separation",
                                      tab),
                           p + "EndLimitLabel"));
  limitRow->addWidget(textBox(p + "EndLimitText", tab));
  limitRow->addWidget(arrows(p + "EndLimitArrows", 0, 10000, tab));
  column->addLayout(limitRow);
  auto* grid = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* frame = new QGroupBox(frames[i], tab);
    bind(frame, p + criteria[i] + "Frame");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(checkBox(p + criteria[i] + "Box", "Require Minimum", frame));
    row->addWidget(textBox(p + criteria[i] + "Text", frame));
    row->addWidget(buddyArrows(p + criteria[i] + "Arrows", p + criteria[i] + "Text",
                               frame));
    row->addWidget(bind(new QLabel("degrees", frame), p + criteria[i] + "Label"));
    grid->addWidget(frame, i / 2, i % 2);
  }
  column->addLayout(grid);
  column->addWidget(option(p + "LitFractionOption",
                           "Molad based on min. local  lunar phase", tab));
  column->addWidget(option(p + "LongitudeOption",
                           "Molad based on max. allignment of solar and lunar geocentric "
                           "ecliptic long.",
                           tab));
  column->addWidget(option(p + "ElongationOption",
                           "Molad based on minimum local elongation (moon-sun amg. separation.)",
                           tab));
  column->addStretch();
  return tab;
}

QWidget* SearchWindow::buildPairTab() {
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  column->addWidget(checkBox("pairCriteriaBox", "&Enable Additional Criteria", tab));
  struct Row {
    const char *box, *caption, *text, *arrows, *label;
  };
  const Row rows[3] = {
      {"oldSeparationBox",
       "Find and list  OLD moons that are separated from the molad emsoyee or molad amiti by",
       "oldSeparationText", "oldSeparationArrows", "oldHoursLabel"},
      {"newSeparationBox",
       "Find and list NEW moons that are separated from the molad emsoyee or molad amiti by",
       "newSeparationText", "newSeparationArrows", "newHoursLabel"},
      {"oldNewSeparationBox", "Find and list OLD and NEW moons that are separated from each other by",
       "oldNewSeparationText", "oldNewSeparationArrows", "oldNewHoursLabel"}};
  for (const Row& r : rows) {
    auto* line = new QHBoxLayout;
    line->addWidget(checkBox(r.box, r.caption, tab));
    line->addWidget(textBox(r.text, tab));
    line->addWidget(arrows(r.arrows, 0, 1000, tab));
    line->addWidget(bind(new QLabel("hours", tab), r.label));
    column->addLayout(line);
  }
  column->addWidget(option("moladAmitiOption", "only search for separations around the molad amiti", tab));
  column->addWidget(option("moladEmsoyeeOption", "only search for separations around the molad emsoyee", tab));
  column->addWidget(option("eitherMoladOption", "search for either of the above", tab));
  column->addStretch();
  return tab;
}

QWidget* SearchWindow::buildStepsTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  const char* const rows[4][3] = {
      {"nearStepText", "nearStepArrows", "Time constant for search near the molad (min)"},
      {"mediumStepText", "mediumStepArrows", "Time constant for medium search (min)"},
      {"farStepText", "farStepArrows", "Time constant for search far from the molad (min)"},
      {"moonStepText", "moonStepArrows",
       "Time constant for moon search near sunrise/sunset (min)"}};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(rows[i][2], tab), i, 0);
    grid->addWidget(textBox(rows[i][0], tab), i, 1);
    grid->addWidget(buddyArrows(rows[i][1], rows[i][0], tab), i, 2);
  }
  grid->setRowStretch(4, 1);
  return tab;
}

QWidget* SearchWindow::buildSearchTab() {
  auto* tab = new QWidget;
  using L = SearchController::ListId;
  auto* start = new QGroupBox("Start Year/Month of Search for Lunar Conjunctions", tab);
  start->setGeometry(Px(120), Px(120), Px(4200), Px(700));
  dropDown("startYearList", L::StartYear, start)->setGeometry(Px(120), Px(300), Px(1000), Px(315));
  dropDown("startMonthList", L::StartMonth, start)->setGeometry(Px(1200), Px(300), Px(2880), Px(315));
  auto* end = new QGroupBox("End Year/Month of Search for Lunar Conjunctions", tab);
  end->setGeometry(Px(4440), Px(120), Px(4200), Px(700));
  dropDown("endYearList", L::EndYear, end)->setGeometry(Px(120), Px(300), Px(1000), Px(315));
  dropDown("endMonthList", L::EndMonth, end)->setGeometry(Px(1200), Px(300), Px(2880), Px(315));
  auto* beginLabel = new QLabel("Amount of hours to begin/end search before/after chosen moladim", tab);
  beginLabel->setGeometry(Px(120), Px(960), Px(4800), Px(300));
  textBox("beginHoursText", tab)->setGeometry(Px(4920), Px(940), Px(500), Px(300));
  buddyArrows("beginHoursArrows", "beginHoursText", tab)->setGeometry(Px(5440), Px(940), Px(300), Px(300));
  auto* begin = new QPushButton("&STEP 1:  Search for Moladim Amitiiim", tab);
  bind(begin, "beginSearchButton")->setGeometry(Px(120), Px(1440), Px(4200), Px(375));
  connect(begin, &QPushButton::clicked, &controller_, &SearchController::beginSearch);
  fileButton(new QPushButton("Open moladim", tab), "openMoladimButton", "Open list of moladim",
             &SearchController::openMoladim)
      ->setGeometry(Px(4440), Px(1440), Px(1900), Px(375));
  fileButton(new QPushButton("Save moladim", tab), "saveMoladimButton", "Save lilst of Moladim",
             &SearchController::saveMoladim)
      ->setGeometry(Px(6440), Px(1440), Px(1900), Px(375));
  auto* switcher = new QPushButton(QIcon(":/icons/Moon0.svg"), "", tab);
  switcher->setToolTip("Show search results for old and new moons");
  bind(switcher, "switchListsButton")->setGeometry(Px(120), Px(2040), Px(375), Px(375));
  connect(switcher, &QPushButton::clicked, &controller_, &SearchController::switchLists);

  auto* frame = new QGroupBox(tab);
  listFrame_ = bind(frame, "listFrame");
  frame->setGeometry(Px(120), Px(2520), Px(8515), Px(1200));
  resultView("moladimList", controller_.moladimList(), false, frame)
      ->setGeometry(Px(120), Px(240), Px(8295), Px(875));
  resultView("moonsList", controller_.moonsList(), true, frame)
      ->setGeometry(Px(120), Px(240), Px(8295), Px(875));

  auto* moons = new QPushButton("STEP 2: Find Old/New Moons", tab);
  bind(moons, "searchMoonsButton")->setGeometry(Px(120), 0, Px(2700), Px(375));
  connect(moons, &QPushButton::clicked, &controller_, &SearchController::searchMoons);
  bind(new QLabel("Max. no. of previous dawns/twilights to search", tab), "moonDaysLabel")
      ->setGeometry(Px(2940), 0, Px(1900), Px(450));
  textBox("moonDaysText", tab)->setGeometry(Px(4860), 0, Px(400), Px(300));
  buddyArrows("moonDaysArrows", "moonDaysText", tab)->setGeometry(Px(5280), 0, Px(255), Px(300));
  bind(new QLabel("Max. no. of  search hours before/after sunrise/sunset", tab), "moonHoursLabel")
      ->setGeometry(Px(5640), 0, Px(1700), Px(450));
  textBox("moonHoursText", tab)->setGeometry(Px(7360), 0, Px(400), Px(300));
  buddyArrows("moonHoursArrows", "moonHoursText", tab)->setGeometry(Px(7780), 0, Px(255), Px(300));
  fileButton(new QPushButton(QIcon(":/icons/Moon1.svg"), "", tab), "openMoonsButton",
             "Open search results", &SearchController::openMoons)
      ->setGeometry(Px(8100), 0, Px(255), Px(375));
  fileButton(new QPushButton(QIcon(":/icons/savekeyfm.svg"), "", tab), "saveMoonsButton",
             "Save search results", &SearchController::saveMoons)
      ->setGeometry(Px(8380), 0, Px(255), Px(375));
  return tab;
}

QWidget* SearchWindow::fileButton(QPushButton* button, const std::string& name,
                                  const char* toolTip, void (SearchController::*handler)()) {
  button->setToolTip(toolTip);
  connect(button, &QPushButton::clicked, &controller_, handler);
  return bind(button, name);
}

void SearchWindow::showControl(const QString& name) {
  QWidget* widget = findChild<QWidget*>(name);
  if (!widget) return;
  const SearchController::Control& c = controller_.control(name.toStdString());
  widget->setEnabled(c.enabled);
  if (widget->isHidden() == c.visible) widget->setVisible(c.visible);
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setCheckState(Qt::CheckState(c.value));
  } else if (auto* button = qobject_cast<QRadioButton*>(widget)) {
    button->setChecked(c.value == 1);
  } else if (auto* text = qobject_cast<QLineEdit*>(widget)) {
    if (text->text().toStdString() != c.text) text->setText(QString::fromStdString(c.text));
  }
}

void SearchWindow::showDropDown(int list) {
  QComboBox* combo = dropDowns_[list];
  if (!combo) return;
  const SearchController::DropDown& d = controller_.dropDown(SearchController::ListId(list));
  const QSignalBlocker quiet(combo);
  if (combo->count() != int(d.items.size()) ||
      (combo->count() > 0 && combo->itemText(0).toStdString() != d.items.front())) {
    combo->clear();
    for (const std::string& item : d.items) combo->addItem(QString::fromStdString(item));
  }
  combo->setCurrentIndex(d.index);
  combo->setEnabled(d.enabled);
}

void SearchWindow::showLists() {
  qobject_cast<QGroupBox*>(listFrame_)->setTitle(
      QString::fromStdString(controller_.listFrameCaption()));
  showControl("moladimList");
  showControl("moonsList");
}

void SearchWindow::place(const char* name, int left, int top) {
  if (QWidget* w = findChild<QWidget*>(name)) w->move(left < 0 ? w->x() : Px(left), Px(top));
}

void SearchWindow::placeWidth(const char* name, int width) {
  if (QWidget* w = findChild<QWidget*>(name)) w->resize(Px(width), w->height());
}

void SearchWindow::placeHeight(const char* name, int height) {
  if (QWidget* w = findChild<QWidget*>(name)) w->resize(w->width(), Px(height));
}

void SearchWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  const int outerWidth = width() * kTwipsPerPixel + kBorderWidthTwips;
  const int outerHeight = height() * kTwipsPerPixel + kBorderHeightTwips;
  tabs_->setCurrentIndex(4);
  const std::optional<SearchLayout> l = LayOutSearchWindow(outerWidth, outerHeight);
  if (!l) {
    QApplication::beep();
    resize(width(), Px(kSearchSnapHeight - kBorderHeightTwips));
    return;
  }
  tabs_->setGeometry(0, Px(l->tabTop), Px(l->tabWidth), Px(l->tabHeight));
  placeWidth("listFrame", l->listFrameWidth);
  placeHeight("listFrame", l->listFrameHeight);
  place("listFrame", 120, l->listFrameTop);
  for (const char* list : {"moladimList", "moonsList"}) {
    placeWidth(list, l->listWidth);
    placeHeight(list, l->listHeight);
  }
  statusPanel_->setGeometry(0, Px(l->statusBarTop), width(), Px(255));
  for (const char* button :
       {"acceptButton", "recordButton", "printButton", "printSetupButton", "reportButton"})
    place(button, -1, l->buttonRowTop);
  if (QWidget* frame = findChild<QWidget*>("progressFrame"))
    frame->setGeometry(0, Px(l->progressFrameTop), Px(l->tabWidth), Px(kSearchProgressFrameHeight));
  place("searchMoonsButton", -1, l->moonsButtonTop);
  for (const char* label : {"moonDaysLabel", "moonHoursLabel"}) place(label, -1, l->moonLabelsTop);
  for (const char* text : {"moonDaysText", "moonHoursText"}) place(text, -1, l->moonTextsTop);
  for (const char* arrows : {"moonDaysArrows", "moonHoursArrows"})
    place(arrows, -1, l->moonArrowsTop);
  for (const char* button : {"openMoonsButton", "saveMoonsButton"})
    place(button, -1, l->moonFilesTop);
  controller_.setActive(true);
}

void SearchWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange)
    controller_.setActive(isActiveWindow() && !isMinimized());
  else if (event->type() == QEvent::WindowStateChange && isMinimized())
    controller_.setActive(false);
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::EnabledChange)
    if (auto* widget = qobject_cast<QWidget*>(watched))
      controller_.setControlEnabled(widget->objectName().toStdString(), widget->isEnabled());
  return QWidget::eventFilter(watched, event);
}

void SearchWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    controller_.unload();
  }
  QWidget::closeEvent(event);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    controller_.showHelp();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
