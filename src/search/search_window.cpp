/*
 * Builds the search window's widgets, keeps them in step with a SearchController, and lays them
 * out by the twip-based SearchLayout. Every control carries an object name. User actions pass that
 * name to the controller, and the controller's change signals come back to showControl,
 * showDropDown, showLists and showStatus, which copy the controller's state into the widgets. On
 * each resize the window turns its pixel size into outer twips, gets a SearchLayout, and places
 * the status bar, button row, progress frame, tab control and then the search page. The first show
 * grows the window until every page fits, and closing unloads the controller once.
 */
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
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <cmath>

#include "dialogs/up_down_arrows.h"
#include "platform/modal_on_top.h"
#include "platform/print_file_proposal.h"
#include "search/result_view.h"

namespace bq {
namespace {

// A fixed 15 twips per pixel, that is 96 pixels per inch, whatever the screen.
constexpr int kTwipsPerPixel = 15;
// The caption and borders that the window's outer size holds beyond its client area.
constexpr int kBorderWidthTwips = 120;
// With the width above, these turn a client size into the outer size: a 580 × 373 pixel client is
// 8820 × 6000 twips outside.
constexpr int kBorderHeightTwips = 405;
// Index of the search tab, the fifth one added in the constructor; every resize makes it current.
constexpr int kSearchTab = 4;
// The margins kept below and right of a page's controls.
constexpr int kMarginTwips = 120;
// The rows, header included, that an opened window's list shows at least.
constexpr int kLeastListLines = 5;

// Integer division truncates: 5715 twips give 381 pixels, and 100 twips give 6.
int Px(int twips) { return twips / kTwipsPerPixel; }

// Prefixes of the criteria tabs' control names: place 0 builds "firstSolarDepressionText" and so
// on.
const char* const kPlaceNames[2] = {"first", "second"};

}  // namespace

SearchWindow::SearchWindow(SearchController& controller, QWidget* parent)
    // A dialog of the main window, not a tool window: Qt keeps a tool window's parent's
    // shortcuts working, and the main window's menus would take this window's access keys.
    : QWidget(parent, Qt::Dialog), controller_(controller) {
  // The name matches the style sheet's selector below and kSearchWindowName.
  setObjectName("BrellSearchfm");
  // The window deletes itself once closed, so no pointer to it may be used after closeEvent.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Search" + QString(80, ' ') + "(press F1 for help)");
  // By object name: a class selector would have to name the namespace.
  setStyleSheet("#BrellSearchfm { background-color: #c0c0c0; }");
  setAttribute(Qt::WA_StyledBackground);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("searchTabs");
  // One access key each: the window's buttons keep A and R, STEP 1 keeps S.
  tabs_->addTab(buildCriteriaTab(0), "&1st place parameters");
  tabs_->addTab(buildCriteriaTab(1), "&2nd place parameters");
  tabs_->addTab(buildPairTab(), "A&dditional Criteria");
  tabs_->addTab(buildStepsTab(), "Search &time constants");
  searchPage_ = buildSearchTab();
  tabs_->addTab(searchPage_, "Search for &moladim and old/new moons");
  // The filter hands the page's resizes to layOutSearchPage; see eventFilter.
  searchPage_->installEventFilter(this);
  buildProgressFrame();
  buildButtonRow();
  statusPanel_ = new QLabel(this);
  statusPanel_->setObjectName("statusPanel");
  statusPanel_->setTextFormat(Qt::PlainText);
  statusPanel_->setFrameShape(QFrame::Panel);
  statusPanel_->setFrameShadow(QFrame::Sunken);

  // Connected before load, so the changes that loading announces already reach these slots.
  connect(&controller_, &SearchController::controlChanged, this, &SearchWindow::showControl);
  connect(&controller_, &SearchController::dropDownChanged, this, &SearchWindow::showDropDown);
  connect(&controller_, &SearchController::listsShownChanged, this, &SearchWindow::showLists);
  connect(&controller_, &SearchController::statusTextChanged, this, &SearchWindow::showStatus);
  // closed_ keeps a close that started in closeEvent, and so led to unload, from calling close
  // again.
  connect(&controller_, &SearchController::unloaded, this, [this] {
    if (!closed_) close();
  });

  // The split-screen command enables these two by their names.
  for (const char* name : {"secondPlaceSearchBox", "pairCriteriaBox"})
    findChild<QWidget*>(name)->installEventFilter(this);

  // The wait cursor covers the whole load and is taken back right after it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  controller_.load();
  QApplication::restoreOverrideCursor();
  // After loading, every named widget that Qt did not create takes its state from the controller,
  // just as its change signal would give it.
  for (QWidget* widget : findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
      showControl(widget->objectName());
  // The four drop-downs, indexed by ListId value.
  for (int list = 0; list < 4; ++list) showDropDown(list);
  showLists();
  // The design size is 8910 × 6000 twips outside; taking off the borders and dividing by 15 gives
  // a 586 × 373 pixel client.
  resize(Px(8910 - kBorderWidthTwips), Px(6000 - kBorderHeightTwips));
  if (controller_.services.centreOnMainWindow) controller_.services.centreOnMainWindow(*this);
}

// The object name is the key by which the controller and every show method address the widget.
QWidget* SearchWindow::bind(QWidget* widget, const std::string& name) {
  widget->setObjectName(QString::fromStdString(name));
  return widget;
}

QWidget* SearchWindow::checkBox(const std::string& name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  // Clicks rather than state changes are forwarded, so setChecked in showControl does not echo
  // back to the controller.
  connect(box, &QCheckBox::clicked, this, [this, name](bool ticked) {
    controller_.setCheckState(name, ticked ? 1 : 0);
  });
  return bind(box, name);
}

QWidget* SearchWindow::textBox(const std::string& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  // Wide enough for the longest number the boxes hold, such as "0.00001".
  box->setFixedWidth(box->fontMetrics().horizontalAdvance("0.00001") + 16);
  // textEdited fires only on user edits, unlike textChanged, so setText in showControl does not
  // loop back.
  connect(box, &QLineEdit::textEdited, this,
          [this, name](const QString& text) { controller_.typeText(name, text.toStdString()); });
  return bind(box, name);
}

QWidget* SearchWindow::label(const std::string& name, const char* text, QWidget* parent) {
  return bind(new QLabel(text, parent), name);
}

QPushButton* SearchWindow::button(const std::string& name, const QString& caption,
                                  const char* toolTip, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // An empty tool tip leaves the button without one.
  if (*toolTip) button->setToolTip(toolTip);
  bind(button, name);
  return button;
}

QWidget* SearchWindow::option(const std::string& name, const char* caption,
                              const QString& toolTip, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setAutoExclusive(false);  // the controller keeps each group's choice
  button->setToolTip(toolTip);
  // The click only names the option; which buttons end up checked comes back through showControl.
  connect(button, &QRadioButton::clicked, this, [this, name] { controller_.chooseOption(name); });
  return bind(button, name);
}

QWidget* SearchWindow::arrows(const std::string& name, const std::string& box, double minimum,
                              double maximum, QWidget* parent, double stepSize) {
  // The text box must already exist under the same parent, so each arrows call follows its textBox
  // call.
  auto* buddy = parent->findChild<QLineEdit*>(QString::fromStdString(box));
  auto* arrows = new UpDownArrows(buddy, minimum, maximum, parent, stepSize);
  // Arrow steps reach the controller as typed text for the box, just like a user's edit.
  connect(arrows, &UpDownArrows::stepped, this,
          [this, box](const QString& text) { controller_.typeText(box, text.toStdString()); });
  return bind(arrows, name);
}

QComboBox* SearchWindow::dropDown(const std::string& name, SearchController::ListId list,
                                  QWidget* parent) {
  auto* combo = new QComboBox(parent);
  bind(combo, name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // A year, or a month with its molad's date and time ("Cheshvan, 10/16/2023, 13:36:10").
  const bool year = list == SearchController::ListId::StartYear ||
                    list == SearchController::ListId::EndYear;
  // Year lists reserve room for four characters and month lists for thirty, enough for the example
  // above.
  combo->setMinimumContentsLength(year ? 4 : 30);
  // activated fires only on a user's choice, so setCurrentIndex in showDropDown does not re-enter
  // choose.
  connect(combo, &QComboBox::activated, this,
          [this, list](int index) { controller_.choose(list, index); });
  // showDropDown finds the combo box in this array by its ListId value.
  dropDowns_[int(list)] = combo;
  return combo;
}

ResultView* SearchWindow::resultView(const std::string& name, ResultList& list, bool moons,
                                     QWidget* parent) {
  auto* view = new ResultView(list, parent);
  bind(view, name);
  // A header click sorts the controller's list under a wait cursor; `moons` picks which of the two
  // lists.
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, moons](int column) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            moons ? controller_.sortMoons(column) : controller_.sortMoladim(column);
            QApplication::restoreOverrideCursor();
          });
  connect(view, &ResultView::rowChosen, this, [this, moons](int row) {
    moons ? controller_.goToMoonRow(row) : controller_.goToMoladRow(row);
  });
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
  // Only each place's enable box has a fixed name; the second one is watched by the split-screen
  // filter.
  column->addWidget(checkBox(place == 0 ? "firstPlaceSearchBox" : "secondPlaceSearchBox",
                             "&Enable Search", tab));
  auto* limitRow = new QHBoxLayout;
  limitRow->addWidget(label(p + "EndLimitLabel",
                            "Search begins and ends at lunar phase or difference in ecliptic "
                            "longitude or angular separation",
                            tab));
  limitRow->addWidget(textBox(p + "EndLimitText", tab));
  limitRow->addWidget(arrows(p + "EndLimitArrows", p + "EndLimitText", 0, 1, tab, 0.0001));
  limitRow->addStretch();
  column->addLayout(limitRow);
  auto* grid = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* frame = new QGroupBox(frames[i], tab);
    // Frame, box, text, arrows and label share one stem, the place prefix plus the criterion, such
    // as "secondElongationFrame".
    bind(frame, p + criteria[i] + "Frame");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(checkBox(p + criteria[i] + "Box", "Require Minimum", frame));
    row->addWidget(textBox(p + criteria[i] + "Text", frame));
    row->addWidget(arrows(p + criteria[i] + "Arrows", p + criteria[i] + "Text", 0, 180, frame));
    row->addWidget(label(p + criteria[i] + "Label", "degrees", frame));
    row->addStretch();
    // The four frames fill a 2 × 2 grid in order: i = 3 goes to row 1, column 1.
    grid->addWidget(frame, i / 2, i % 2);
  }
  column->addLayout(grid);
  column->addWidget(option(p + "LitFractionOption", "Molad based on min. local  lunar phase",
                           "This may be the molad amiti of chazal and is observer dependent",
                           tab));
  column->addWidget(option(p + "LongitudeOption",
                           "Molad based on max. allignment of solar and lunar geocentric "
                           "ecliptic long.",
                           "This is standard astronomical  lunar conjunction and is observer "
                           "independent",
                           tab));
  column->addWidget(option(p + "ElongationOption",
                           "Molad based on minimum local elongation (moon-sun amg. separation.)",
                           QString("This is probably the molad amiti of chazal  if the %1 place "
                                   "is Jerusalem (it is location dependent)")
                               .arg(place == 0 ? "1st" : "2nd"),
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
    // The separations take 0 to 1000 hours at the arrows' default step.
    line->addWidget(arrows(r.arrows, r.text, 0, 1000, tab));
    line->addWidget(label(r.label, "hours", tab));
    line->addStretch();
    column->addLayout(line);
  }
  column->addWidget(option("moladAmitiOption", "only search for separations around the molad amiti", "", tab));
  column->addWidget(option("moladEmsoyeeOption", "only search for separations around the molad emsoyee", "", tab));
  column->addWidget(option("eitherMoladOption", "search for either of the above", "", tab));
  column->addStretch();
  return tab;
}

QWidget* SearchWindow::buildStepsTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  const char* const rows[4][2] = {
      {"nearStep", "Search time interval for search nearest the molad"},
      {"mediumStep", "Search time interval for medium part of search"},
      {"farStep", "Search time interval for search farthest away from the molad"},
      {"moonStep", "Search time interval for old/new moons before/after sunrise/sunset"}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = rows[i][0];
    grid->addWidget(label(name + "Label", rows[i][1], tab), i, 0);
    grid->addWidget(textBox(name + "Text", tab), i, 1);
    // A step of 0 minutes would never move the search on.
    grid->addWidget(arrows(name + "Arrows", name + "Text", 1, 10000, tab), i, 2);
    grid->addWidget(label(name + "UnitLabel", "min", tab), i, 3);
  }
  // Column 4 and row 4 stay empty and take the spare space, so the rows stay packed at the top
  // left.
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(4, 1);
  return tab;
}

QWidget* SearchWindow::buildSearchTab() {
  auto* tab = new QWidget;
  using L = SearchController::ListId;
  auto* start = new QGroupBox("Start Year/Month of Search for Lunar Conjunctions", tab);
  bind(start, "startFrame");
  auto* startRow = new QHBoxLayout(start);
  startRow->addWidget(dropDown("startYearList", L::StartYear, start));
  startRow->addWidget(dropDown("startMonthList", L::StartMonth, start), 1);
  auto* end = new QGroupBox("End Year/Month of Search for Lunar Conjunctions", tab);
  bind(end, "endFrame");
  auto* endRow = new QHBoxLayout(end);
  endRow->addWidget(dropDown("endYearList", L::EndYear, end));
  endRow->addWidget(dropDown("endMonthList", L::EndMonth, end), 1);
  // Most search-page controls are in no layout: layOutSearchPage gives them their geometry by
  // name.
  label("beginHoursLabel", "Amount of hours to begin/end search before/after chosen moladim", tab);
  textBox("beginHoursText", tab);
  arrows("beginHoursArrows", "beginHoursText", 0, 1000, tab);
  connect(button("beginSearchButton", "&STEP 1:  Search for Moladim Amitiiim",
                 "Search for (true)  lunar conjunctions", tab),
          &QPushButton::clicked, &controller_, &SearchController::beginSearch);
  connect(button("openMoladimButton", "Open moladim", "Open list of moladim", tab),
          &QPushButton::clicked, &controller_, &SearchController::openMoladim);
  connect(button("saveMoladimButton", "Save moladim", "Save list of Moladim", tab),
          &QPushButton::clicked, &controller_, &SearchController::saveMoladim);
  auto* switcher = button("switchListsButton", "", "Show search results for old and new moons", tab);
  switcher->setIcon(QIcon(":/icons/Moon0.svg"));
  connect(switcher, &QPushButton::clicked, &controller_, &SearchController::switchLists);

  // showLists sets the frame's title; both result views get the same geometry inside it, and their
  // visibility from showControl decides which one shows.
  auto* frame = new QGroupBox(tab);
  listFrame_ = bind(frame, "listFrame");
  resultView("moladimList", controller_.moladimList(), false, frame);
  resultView("moonsList", controller_.moonsList(), true, frame);

  connect(button("searchMoonsButton", "STEP 2: Find Old/New Moons", "", tab),
          &QPushButton::clicked, &controller_, &SearchController::searchMoons);
  const std::pair<const char*, const char*> stepTwoLabels[] = {
      {"moonDaysLabel", "Max. no. of previous dawns/twilights to search"},
      {"moonHoursLabel", "Max. no. of  search hours before/after sunrise/sunset"}};
  for (const auto& [name, text] : stepTwoLabels)
    qobject_cast<QLabel*>(label(name, text, tab))->setWordWrap(true);
  textBox("moonDaysText", tab);
  arrows("moonDaysArrows", "moonDaysText", 1, 30, tab);
  textBox("moonHoursText", tab);
  arrows("moonHoursArrows", "moonHoursText", 1, 24, tab);
  auto* open = button("openMoonsButton", "", "Open search results", tab);
  open->setIcon(QIcon(":/icons/Moon1.svg"));
  connect(open, &QPushButton::clicked, &controller_, &SearchController::openMoons);
  auto* save = button("saveMoonsButton", "", "Save search results", tab);
  save->setIcon(QIcon(":/icons/savekeyfm.svg"));
  connect(save, &QPushButton::clicked, &controller_, &SearchController::saveMoons);
  return tab;
}

QWidget* SearchWindow::buildProgressFrame() {
  auto* frame = new QWidget(this);
  frame->setObjectName("progressFrame");
  // The bar and the stop button get their positions only in resizeEvent.
  bind(new QProgressBar(frame), "progressBar");
  connect(button("stopButton", "Stop", "Press to halt the search", frame), &QPushButton::clicked,
          &controller_, &SearchController::stop);
  return frame;
}

void SearchWindow::buildButtonRow() {
  auto* report = button("reportButton", "", "Summary of search results", this);
  report->setIcon(QIcon(":/icons/summarykeyfm.svg"));
  connect(report, &QPushButton::clicked, &controller_, &SearchController::report);
  connect(button("recordButton", "Accept && &Record Search Parameters", "", this),
          &QPushButton::clicked, &controller_, &SearchController::acceptAndRecord);
  connect(button("acceptButton", "&Accept Search Parameters", "", this), &QPushButton::clicked,
          &controller_, &SearchController::accept);
  auto* printSetup = button("printSetupButton", "", "Printer setup", this);
  printSetup->setIcon(QIcon(":/icons/printlistfm.svg"));
  connect(printSetup, &QPushButton::clicked, this, &SearchWindow::choosePageSetup);
  auto* print = button("printButton", "", "Print currently visible listing", this);
  print->setIcon(QIcon(":/icons/printlistfm.svg"));
  connect(print, &QPushButton::clicked, this, [this] {
    // The proposed file name depends on the visible list, and printing happens only when the
    // printer choice is accepted.
    const bool moladim = controller_.visiblePrintout() == SearchController::Printout::Moladim;
    if (ChoosePrinter(controller_.printer(), moladim ? "Moladim list.pdf" : "Search results.pdf",
                      this))
      controller_.printVisibleList(controller_.printer());
  });
}

void SearchWindow::showControl(const QString& name) {
  // Names that the controller announces but the window does not build are ignored.
  QWidget* widget = findChild<QWidget*>(name);
  if (!widget) return;
  const SearchController::Control& c = controller_.control(name.toStdString());
  widget->setEnabled(c.enabled);
  // isHidden equal to visible means the shown state is wrong, and only then does setVisible run.
  if (widget->isHidden() == c.visible) widget->setVisible(c.visible);
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setChecked(c.value == 1);  // a grey box (2) counts as not ticked
  } else if (auto* button = qobject_cast<QRadioButton*>(widget)) {
    button->setChecked(c.value == 1);
  } else if (auto* text = qobject_cast<QLineEdit*>(widget)) {
    // Text is replaced only when it differs, so echoing a user's own edit does not reset the
    // cursor in the box.
    if (text->text().toStdString() != c.text) text->setText(QString::fromStdString(c.text));
  } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
    // The bar would paint itself (and what else waits in the window) at once whenever its
    // value moves a step; it moves with every month of a search, and waits instead for the
    // event loop's next painting (enabling updates again asks for it).
    const int maximum = std::max(1, int(std::ceil(controller_.progressMaximum())));
    bar->setUpdatesEnabled(false);
    bar->setRange(0, maximum);
    bar->setValue(std::clamp(c.value, 0, maximum));
    bar->setUpdatesEnabled(true);
  }
}

void SearchWindow::showDropDown(int list) {
  QComboBox* combo = dropDowns_[list];
  if (!combo) return;
  const SearchController::DropDown& d = controller_.dropDown(SearchController::ListId(list));
  // The blocker stops clear, addItem and setCurrentIndex from emitting signals while the list is
  // updated.
  const QSignalBlocker quiet(combo);
  // The items are rebuilt only when the count or the first item differs; otherwise the existing
  // items stay.
  if (combo->count() != int(d.items.size()) ||
      (combo->count() > 0 && combo->itemText(0).toStdString() != d.items.front())) {
    combo->clear();
    for (const std::string& item : d.items) combo->addItem(QString::fromStdString(item));
  }
  combo->setCurrentIndex(d.index);
  combo->setEnabled(d.enabled);
}

void SearchWindow::showLists() {
  // listFrame_ is the group box built in buildSearchTab, so the cast holds.
  qobject_cast<QGroupBox*>(listFrame_)->setTitle(
      QString::fromStdString(controller_.listFrameCaption()));
  showControl("moladimList");
  showControl("moonsList");
}

void SearchWindow::showStatus() {
  statusPanel_->setText(QString::fromStdString(controller_.statusText()));
  // Outside a search shown at once: a message such as "Loading moladim, please wait...."
  // precedes work that keeps the event loop waiting. A search's texts, which change with every
  // month, wait for the event loop's next painting.
  if (!controller_.searchBusy() && statusPanel_->isVisible()) statusPanel_->repaint();
}

// Places a row of named widgets. Each is at least its slot size and its size hint, no wider than
// its maximum width, and pushed to 4 pixels past the right edge reached so far. Names not found
// are skipped, and the row's right and bottom in pixels are returned.
SearchWindow::RowExtent SearchWindow::placeRow(const std::vector<Slot>& row, int top) {
  RowExtent extent;
  for (const Slot& s : row) {
    QWidget* w = findChild<QWidget*>(s.name);
    if (!w) continue;
    int width = std::max(Px(s.width), w->sizeHint().width());
    int height = std::max(Px(s.height), w->sizeHint().height());
    if (auto* text = qobject_cast<QLabel*>(w); text && text->wordWrap()) {
      // A wrapped label takes at most two lines.
      const int oneLine = text->fontMetrics().horizontalAdvance(text->text());
      // For example, a label 300 pixels long on one line gets about 150 pixels plus four average
      // characters, and the height it needs at that width.
      width = std::max(Px(s.width), (oneLine + 1) / 2 + text->fontMetrics().averageCharWidth() * 4);
      height = std::max(Px(s.height), text->heightForWidth(width));
    }
    width = std::min(width, w->maximumWidth());
    // extent.right starts at 0, so the first widget keeps its own left with no 4-pixel gap.
    const int left = std::max(Px(s.left), extent.right + (extent.right > 0 ? 4 : 0));
    w->setGeometry(left, top + Px(s.top), width, height);
    extent.right = std::max(extent.right, left + width);
    extent.bottom = std::max(extent.bottom, top + Px(s.top) + height);
  }
  return extent;
}

// Places the search page: four fixed rows from the top, the step-2 row at the layout's height, and
// the list frame between them. It does nothing until a resize has set layout_. It also stores in
// searchPageNeed_ the least page size at which a list still shows kLeastListLines rows.
void SearchWindow::layOutSearchPage() {
  if (!layout_) return;
  const SearchLayout& l = *layout_;
  // The layout's tops are measured on the whole tab control, tab bar included.
  const int offset = searchPage_->mapTo(tabs_, QPoint()).y();
  const int gap = Px(kMarginTwips) / 2;
  // y runs down the page in pixels, and each row starts half a margin below the tallest control of
  // the row above.
  int right = 0, y = Px(kMarginTwips);
  for (const std::vector<Slot>& row : std::vector<std::vector<Slot>>{
           {{"startFrame", 120, 0, 4200, 700}, {"endFrame", 4440, 0, 4200, 700}},
           {{"beginHoursLabel", 120, 20, 4800, 300},
            {"beginHoursText", 4920, 0, 500, 300},
            {"beginHoursArrows", 5440, 0, 300, 300}},
           {{"beginSearchButton", 120, 0, 4200, 375},
            {"openMoladimButton", 4440, 0, 1900, 375},
            {"saveMoladimButton", 6440, 0, 1900, 375}},
           {{"switchListsButton", 120, 0, 375, 375}}}) {
    const RowExtent e = placeRow(row, y);
    right = std::max(right, e.right);
    y = e.bottom + gap;
  }
  // The list frame starts at the layout's top or below the upper rows, whichever is lower.
  const int frameTop = std::max(Px(l.listFrameTop) - offset, y);

  // The step-2 row from its labels' top down, each control at its own offset from it, kept
  // inside the page.
  const int buttonTop = l.moonsButtonTop - l.moonLabelsTop;
  const int textsTop = l.moonTextsTop - l.moonLabelsTop;
  const int arrowsTop = l.moonArrowsTop - l.moonLabelsTop;
  const int filesTop = l.moonFilesTop - l.moonLabelsTop;
  const std::vector<Slot> stepTwo{{"searchMoonsButton", 120, buttonTop, 2700, 375},
                                  {"moonDaysLabel", 2940, 0, 1900, 450},
                                  {"moonDaysText", 4860, textsTop, 400, 300},
                                  {"moonDaysArrows", 5280, arrowsTop, 255, 300},
                                  {"moonHoursLabel", 5640, 0, 1700, 450},
                                  {"moonHoursText", 7360, textsTop, 400, 300},
                                  {"moonHoursArrows", 7780, arrowsTop, 255, 300},
                                  {"openMoonsButton", 8100, filesTop, 255, 375},
                                  {"saveMoonsButton", 8380, filesTop, 255, 375}};
  // For a 6000-twip window the labels' top is 4045 twips, or 269 pixels from the tab control's
  // top, less the page's offset within it.
  int rowTop = Px(l.moonLabelsTop) - offset;
  RowExtent e = placeRow(stepTwo, rowTop);
  const int rowHeight = e.bottom - rowTop;
  // A row that would reach into the bottom half margin moves up by the overflow and keeps its
  // height.
  if (e.bottom > searchPage_->height() - gap) {
    rowTop = searchPage_->height() - gap - rowHeight;
    e = placeRow(stepTwo, rowTop);
  }
  right = std::max(right, e.right);

  // The frame reaches from its top to half a margin above the step-2 row, capped by the layout's
  // frame height and never negative.
  const int frameHeight = std::max(0, std::min(Px(l.listFrameHeight), rowTop - gap - frameTop));
  listFrame_->setGeometry(Px(120), frameTop, Px(l.listFrameWidth), frameHeight);
  // The lists start at least 16 pixels down, below the group box's title.
  const int listTop = std::max(Px(240), listFrame_->contentsRect().top());
  for (const char* list : {"moladimList", "moonsList"})
    findChild<QWidget*>(list)->setGeometry(Px(120), listTop, Px(l.listWidth),
                                           std::max(0, frameHeight - listTop - Px(60)));
  // The least frame height holds five text rows of font height plus 6 pixels each, below the list
  // top and above a 4-pixel bottom.
  const int leastFrame = listTop + kLeastListLines * (fontMetrics().height() + 6) + Px(60);
  // The need adds the upper rows, that least frame, the step-2 row and the gaps; shortfall
  // compares it with the page's size.
  searchPageNeed_ = QSize(right + Px(kMarginTwips), y + leastFrame + gap + rowHeight + gap);
}

// Returns how many pixels the window must grow, never negative. It takes the most by which any of
// these needs exceeds the space it has: the search page's need, the bottom rows' width, the tab
// bar's full captions, or any tab's minimum size hint.
QSize SearchWindow::shortfall() const {
  const QSize page = searchPage_->size();
  int wider = std::max(searchPageNeed_.width() - page.width(), windowRowsRight_ - width());
  int higher = searchPageNeed_.height() - page.height();
  // Every tab's caption whole, with no scrolling of the tab bar.
  const QTabBar* bar = tabs_->tabBar();
  wider = std::max(wider, bar->sizeHint().width() - bar->width());
  for (int i = 0; i < tabs_->count(); ++i) {
    const QSize need = tabs_->widget(i)->minimumSizeHint();
    wider = std::max(wider, need.width() - page.width());
    higher = std::max(higher, need.height() - page.height());
  }
  return QSize(std::max(0, wider), std::max(0, higher));
}

void SearchWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  const int outerWidth = width() * kTwipsPerPixel + kBorderWidthTwips;
  const int outerHeight = height() * kTwipsPerPixel + kBorderHeightTwips;
  // Every resize makes the search tab current before the layout runs.
  tabs_->setCurrentIndex(kSearchTab);
  const std::optional<SearchLayout> l = LayOutSearchWindow(outerWidth, outerHeight);
  // A window too low beeps and is resized to the snap height with its width kept; that resize's
  // own event then does the layout.
  if (!l) {
    QApplication::beep();
    resize(width(), Px(kSearchSnapHeight - kBorderHeightTwips));
    return;
  }
  layout_ = l;
  const int statusHeight = std::max(Px(255), statusPanel_->sizeHint().height());
  // The status bar sits at the layout's top unless that would cut it off at the client's bottom.
  const int statusTop = std::min(Px(l->statusBarTop), height() - statusHeight);
  statusPanel_->setGeometry(0, statusTop, width(), statusHeight);
  const std::vector<Slot> buttons{{"reportButton", 120, 0, 375, 300},
                                  {"recordButton", 960, 0, 3735, 300},
                                  {"acceptButton", 4680, 0, 2895, 300},
                                  {"printSetupButton", 8040, 0, 375, 300},
                                  {"printButton", 8400, 0, 375, 300}};
  // The row is placed once to learn its height, then again at a top that keeps it above the status
  // bar.
  RowExtent row = placeRow(buttons, Px(l->buttonRowTop));
  const int buttonsTop = std::min(Px(l->buttonRowTop), statusTop - (row.bottom - Px(l->buttonRowTop)));
  row = placeRow(buttons, buttonsTop);
  QWidget* frame = findChild<QWidget*>("progressFrame");
  // The bar's controls go inside the frame, 10 pixels from its top.
  const RowExtent bar = placeRow({{"progressBar", 120, 0, 8055, 300}, {"stopButton", 8280, 20, 495, 275}},
                                 Px(150));
  const int frameHeight = std::max(Px(kSearchProgressFrameHeight), bar.bottom + Px(45));
  // The frame likewise moves up when needed to sit above the buttons.
  const int frameTop = std::min(Px(l->progressFrameTop), buttonsTop - frameHeight);
  frame->setGeometry(0, frameTop, std::max(Px(l->tabWidth), bar.right), frameHeight);
  // The width the bottom rows need, which shortfall reads.
  windowRowsRight_ = std::max(row.right, bar.right) + Px(kMarginTwips);
  // The tab control fills from its top down to the progress frame.
  tabs_->setGeometry(0, Px(l->tabTop), Px(l->tabWidth), frameTop - Px(l->tabTop));
  layOutSearchPage();
  // Each completed layout marks the window active for the controller.
  controller_.setActive(true);
}

void SearchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Growing happens on the first show only; later shows keep the current size.
  if (grown_) return;
  grown_ = true;
  // The design sizes were made for a smaller font: the window grows until every control of
  // every page fits.
  layOutSearchPage();
  const QSize more = shortfall();
  if (more.isNull()) return;
  // This resize leads to resizeEvent, which lays everything out at the new size before the window
  // is centred again.
  resize(size() + more);
  if (controller_.services.centreOnMainWindow) controller_.services.centreOnMainWindow(*this);
}

void SearchWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window counts as active only while it is the active window and not minimized; minimizing
  // alone also clears it.
  if (event->type() == QEvent::ActivationChange)
    controller_.setActive(isActiveWindow() && !isMinimized());
  else if (event->type() == QEvent::WindowStateChange && isMinimized())
    controller_.setActive(false);
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // Resizes of the search page itself, such as from the tab control's new geometry, lay out its
  // controls again.
  if (watched == searchPage_ && event->type() == QEvent::Resize) {
    layOutSearchPage();
  } else if (event->type() == QEvent::EnabledChange) {
    // An enabled change on any filtered widget, such as the two boxes the split-screen command
    // switches, goes to the controller by name.
    if (auto* widget = qobject_cast<QWidget*>(watched))
      controller_.setControlEnabled(widget->objectName().toStdString(), widget->isEnabled());
  }
  // The event is never consumed and goes on to its widget.
  return QWidget::eventFilter(watched, event);
}

void SearchWindow::choosePageSetup() {
  QPageSetupDialog dialog(&controller_.printer(), this);
  ExecAboveKeptOnTop(dialog);
}

void SearchWindow::closeEvent(QCloseEvent* event) {
  // unload runs only once, even when close is asked for again, such as through the unloaded
  // signal.
  if (!closed_) {
    closed_ = true;
    controller_.unload();
  }
  QWidget::closeEvent(event);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens help and is consumed; other keys take the default handling.
  if (event->key() == Qt::Key_F1) {
    controller_.showHelp();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
