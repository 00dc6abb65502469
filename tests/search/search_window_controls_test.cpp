// The search window as a user meets it: every control inside its page at the opening size,
// full screen and with a larger font; tab captions whole; two-state check boxes; arrows that
// step their own boxes; unique access keys that reach no other window; rows chosen by one
// click or Enter; the progress bar following the status text; columns as wide as their
// texts; the texts and tips of the controls; and the report's font.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "common/program_folder.h"
#include "platform/qt_message_boxes.h"
#include "platform/window_tools.h"
#include "search/result_view.h"
#include "search/search_window.h"
#include "queued_file_dialogs.h"
#include "result_view_checks.h"
#include "search_harness.h"
#include "support/widget_clicks.h"

namespace bq::test {
namespace {

// The access key of a caption ("&STEP 1" gives 's'), 0 when it has none.
QChar AccessKey(const QString& text) {
  // The loop stops one character short, so a trailing '&' gives no key. "&&" is a literal
  // ampersand and is skipped whole: "Accept && &Record" gives 'r'.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

// Only buttons, group boxes and labels carry a caption. Any other widget gives an empty caption
// and so no access key.
QString Caption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// The window's named controls below `root`.
std::vector<QWidget*> NamedControls(QWidget* root) {
  // Names starting with "qt_" belong to Qt's own inner widgets, such as the message box label read
  // at the end of this file, and are left out.
  std::vector<QWidget*> named;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) named.push_back(w);
  return named;
}

class SearchWindowControls : public SearchHarness {
 protected:
  // The search window is closed before the program fixture is torn down.
  void TearDown() override {
    if (SearchWindow* w = Window()) w->close();
    SearchHarness::TearDown();
  }
  template <class T>
  T* Get(const char* name) { return Child<T>(Window(), name); }
  QTabWidget* Tabs() { return Get<QTabWidget>("searchTabs"); }

  // Every named control that the window shows on each page lies wholly inside that page,
  // and every other one inside the window.
  void ExpectEveryControlInside(const std::string& when) {
    SearchWindow* w = Window();
    QTabWidget* tabs = Tabs();
    std::set<QWidget*> onPages;
    int checked = 0;
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
      QWidget* page = tabs->widget(i);
      for (QWidget* c : NamedControls(page)) {
        onPages.insert(c);
        // Only controls that the controller reports as visible are checked. Those must also be
        // visible in Qt and lie within the page's rectangle.
        if (!Search().control(c->objectName().toStdString()).visible) continue;
        EXPECT_TRUE(c->isVisible()) << when << ": " << c->objectName().toStdString();
        const QRect at(c->mapTo(page, QPoint()), c->size());
        EXPECT_TRUE(page->rect().contains(at))
            << when << ": " << c->objectName().toStdString() << " at " << at.x() << ","
            << at.y() << " " << at.width() << "x" << at.height() << " outside its page "
            << page->width() << "x" << page->height();
        ++checked;
      }
    }
    // More than 100 controls must be checked, and three known controls must be found on pages.
    // This keeps the walk from passing when it finds nothing.
    EXPECT_GT(checked, 100) << when;
    for (const char* name : {"searchMoonsButton", "moonHoursArrows", "saveMoonsButton"})
      EXPECT_TRUE(onPages.count(Get<QWidget>(name))) << name;
    // Controls outside the pages, apart from the tab widget itself and hidden ones, must lie
    // within the window.
    for (QWidget* c : NamedControls(w)) {
      if (onPages.count(c) || c == tabs || !c->isVisible()) continue;
      const QRect at(c->mapTo(w, QPoint()), c->size());
      EXPECT_TRUE(w->rect().contains(at)) << when << ": " << c->objectName().toStdString();
    }
  }
};

TEST_F(SearchWindowControls, EveryControlLiesInsideItsPageAtOpeningFullScreenAndLargerFont) {
  // A result row is added so that the lists are laid out with content.
  Search().addMoladRow({"Nisan, 5784", "04/08/2024", "10:00:00", "UT+2", ", 0 days"});
  QApplication::processEvents();
  ExpectEveryControlInside("opening size");
  // Full screen on 1920 × 1080: the client area of a maximised window.
  Window()->resize(1920, 1050);
  QApplication::processEvents();
  ExpectEveryControlInside("full screen");
  // The window is reopened from the menu after the font is enlarged, so it is built with the
  // larger texts.
  Window()->close();

  // Texts half as large again, as at 150 % scaling.
  const QFont normal = QApplication::font();
  QFont large = normal;
  large.setPointSizeF(normal.pointSizeF() * 1.5);
  QApplication::setFont(large);
  window->menuItem("mnuSearch")->trigger();
  ASSERT_NE(Window(), nullptr);
  QApplication::processEvents();
  ExpectEveryControlInside("larger font");
  Window()->resize(1920, 1050);
  QApplication::processEvents();
  ExpectEveryControlInside("larger font, full screen");
  // The normal font is put back so that later tests lay out at the usual size.
  QApplication::setFont(normal);
}

TEST_F(SearchWindowControls, TheTabCaptionsShowWholeAtTheOpeningSizeAndMaximised) {
  QTabBar* bar = Tabs()->tabBar();
  const auto expectWhole = [&](const std::string& when) {
    QApplication::processEvents();
    for (int i = 0; i < bar->count(); ++i) {
      // Access key markers are not drawn, so they are removed before the caption's width is
      // measured.
      const QString caption = bar->tabText(i).remove('&');
      const QRect tab = bar->tabRect(i);
      EXPECT_TRUE(bar->rect().contains(tab) && Tabs()->rect().contains(bar->geometry()))
          << when << ": \"" << caption.toStdString() << "\" outside the tab bar";
      // A tab must be wider than its caption's advance. Visible scroll buttons on the tab bar
      // would mean that some tabs are out of view.
      EXPECT_GT(tab.width(), bar->fontMetrics().horizontalAdvance(caption))
          << when << ": \"" << caption.toStdString() << "\" cut";
    }
    for (const QToolButton* scroll : bar->findChildren<QToolButton*>())
      EXPECT_FALSE(scroll->isVisible()) << when << ": the tab bar scrolls";
  };
  expectWhole("opening size");
  // Maximised on 1920 × 1080: the client area of a maximised window (the offscreen screen,
  // 800 pixels wide, is below the program's least of 960).
  Window()->resize(1920, 1050);
  expectWhole("maximised");
}

TEST_F(SearchWindowControls, TheWindowIsLightGrey) {
  QApplication::processEvents();
  // The colour is sampled two pixels in from the right edge, a third of the way down.
  const QImage image = Window()->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 3), QColor(192, 192, 192));
}

TEST_F(SearchWindowControls, CheckBoxesTickAndUntickWithOneClickEach) {
  auto* place = Get<QCheckBox>("firstPlaceSearchBox");
  auto* depression = Get<QCheckBox>("firstSolarDepressionBox");
  Tabs()->setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_FALSE(depression->isTristate());
  EXPECT_EQ(depression->checkState(), Qt::Checked) << "ticked by design";
  for (QCheckBox* box : {place, depression}) {
    const bool before = box->isChecked();
    // Each click flips between the two states. The controller's value follows the box: 1 when
    // ticked and 0 when not.
    ClickIndicator(box);
    EXPECT_EQ(box->checkState(), before ? Qt::Unchecked : Qt::Checked) << box->objectName().toStdString();
    EXPECT_EQ(Search().control(box->objectName().toStdString()).value, before ? 0 : 1);
    ClickIndicator(box);
    EXPECT_EQ(box->checkState(), before ? Qt::Checked : Qt::Unchecked);
    // A third click leaves the place box ticked, as it was before.
    if (box == place) ClickIndicator(box);  // the place stays on: its criteria are enabled
  }
}

TEST_F(SearchWindowControls, ArrowsStepTheirOwnBoxesWithinTheirRange) {
  // The place and the pair criteria are switched on so that their boxes and arrows accept input.
  Search().setCheckState("firstPlaceSearchBox", 1);
  Search().setControlEnabled("pairCriteriaBox", true);
  Search().setCheckState("pairCriteriaBox", 1);
  for (const char* name : {"moonHoursText", "moonHoursArrows", "moonDaysText", "moonDaysArrows"})
    Search().setControlEnabled(name, true);  // as after step 1
  struct Case {
    const char *arrows, *box, *typed;
    bool up;
    const char* shown;
  };
  // The first tool button steps up and the second steps down. The lower bounds show in the cases:
  // the days and the near step stay at 1, and the end limit stays at 0 and steps by 0.0001.
  const Case cases[] = {
      {"oldSeparationArrows", "oldSeparationText", "6", true, "7"},
      {"oldNewSeparationArrows", "oldNewSeparationText", "24", false, "23"},
      {"moonHoursArrows", "moonHoursText", "6", true, "7"},
      {"moonDaysArrows", "moonDaysText", "1", false, "1"},
      {"nearStepArrows", "nearStepText", "1", false, "1"},
      {"firstEndLimitArrows", "firstEndLimitText", "0.0001", true, "0.0002"},
      {"firstEndLimitArrows", "firstEndLimitText", "0", false, "0"},
      {"firstAltitudeSeparationArrows", "firstAltitudeSeparationText", "8", true, "9"},
  };
  for (const Case& c : cases) {
    Search().typeText(c.box, c.typed);
    auto buttons = Get<QWidget>(c.arrows)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[c.up ? 0 : 1]->click();
    EXPECT_EQ(Get<QLineEdit>(c.box)->text().toStdString(), c.shown) << c.arrows;
    // The box and the controller must show the same text after each step.
    EXPECT_EQ(Search().control(c.box).text, c.shown) << c.arrows << ": the controller's text";
  }
}

TEST_F(SearchWindowControls, EachAccessKeyOpensOneControl) {
  QTabWidget* tabs = Tabs();
  std::vector<std::pair<QChar, QString>> shared;
  // Tab captions and the controls outside the tab widget can be reached from every page. They are
  // joined with each page's own controls before keys are compared.
  for (int i = 0; i < tabs->count(); ++i)
    shared.emplace_back(AccessKey(tabs->tabText(i)), tabs->tabText(i));
  for (QWidget* c : NamedControls(Window()))
    if (!tabs->isAncestorOf(c)) shared.emplace_back(AccessKey(Caption(c)), Caption(c));
  for (int i = 0; i < tabs->count(); ++i) {
    std::map<QChar, QString> keys;
    auto add = [&](QChar key, const QString& caption) {
      // Captions without a key are ignored. Every other key may appear only once per page, and
      // each page must offer at least seven keys.
      if (key.isNull()) return;
      EXPECT_TRUE(keys.emplace(key, caption).second)
          << "Alt+" << QString(key).toStdString() << ": " << keys[key].toStdString() << " and "
          << caption.toStdString();
    };
    for (const auto& [key, caption] : shared) add(key, caption);
    for (QWidget* c : NamedControls(tabs->widget(i))) add(AccessKey(Caption(c)), Caption(c));
    EXPECT_GE(keys.size(), 7u);
  }
}

// The main window's menus have access keys of their own ("&Search", "&Scripts",
// "&TimeLapse"): while the search window is active, its keys reach its controls alone, at
// every press (keys shared with another window take turns between them).
TEST_F(SearchWindowControls, WhileActiveItsOwnAccessKeysActAndNoMenuOfTheMainWindowOpens) {
  SearchWindow* w = Window();
  // The window must really be active, or the key presses could go to the main window's menus.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  int stepOneClicks = 0;
  QObject::connect(Get<QPushButton>("beginSearchButton"), &QPushButton::clicked,
                   [&] { ++stepOneClicks; });
  // Each press goes to the focused widget, or to the window when nothing has focus. After it, no
  // popup may be open and the search window must still be active.
  const auto press = [&](Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, key,
                    Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
        << "Alt+" << QKeySequence(key).toString().toStdString() << " opened a menu";
    EXPECT_EQ(QApplication::activeWindow(), w);
  };

  press(Qt::Key_S);
  // STEP 1 starts a search, which is stopped at once so that the clock does not keep running.
  EXPECT_TRUE(QTest::qWaitFor([&] { return stepOneClicks == 1; }, 2000))
      << "Alt+S did not press STEP 1";
  Search().stop();
  // Each of the two presses starts from the first page, so each one must reach the time constants
  // tab on its own.
  for (int i = 0; i < 2; ++i) {
    Tabs()->setCurrentIndex(0);
    press(Qt::Key_T);
    EXPECT_EQ(Tabs()->tabText(Tabs()->currentIndex()).toStdString(), "Search &time constants")
        << "press " << i;
  }
}

TEST_F(SearchWindowControls, OneClickOrEnterOnARowMovesTheDisplay) {
  // The moladim rows are given in UT and place one is at +2 hours. A click on 10:00:00 therefore
  // shows 12:00:00, and 11:00:00 shows 13:00:00. The moons rows already carry UT+2 and show their
  // own times.
  programState().place1.timeZone = 2.0f;
  Search().addMoladRow({"Nisan, 5784", "04/08/2024", "10:00:00", "UT", ", 0 days"});
  Search().addMoladRow({"Iyar, 5784", "05/08/2024", "11:00:00", "UT", ", 0 days"});
  for (const char* name : {"moladimList", "moonsList"}) {
    const bool moons = std::string(name) == "moonsList";
    if (moons) {
      Search().addMoonRow({"New ", "Jerusalem", "Nisan, 5784", "04/09/2024", "19:40:00",
                           "UT+2", ", 0 days", ", 0 days", ""},
                          0, {});
      Search().addMoonRow({"Old ", "Jerusalem", "Iyar, 5784", "05/06/2024", "05:10:00",
                           "UT+2", ", 0 days", ", 0 days", ""},
                          0, {});
      // Switching the lists shows the moons list in place of the moladim list.
      Search().switchLists();
    }
    QApplication::processEvents();
    auto* view = Get<ResultView>(name);
    ASSERT_TRUE(view->isVisible()) << name;
    const QModelIndex first = view->model()->index(0, 0), second = view->model()->index(1, 0);
    view->scrollTo(first);
    // The moons list's row lies where the moladim list's was: a pause, lest the two clicks
    // make a double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center(),
                      moons ? QApplication::doubleClickInterval() + 50 : -1);
    EXPECT_EQ(programState().instant.displayedDate, moons ? "04/09/2024" : "04/08/2024") << name;
    EXPECT_EQ(programState().instant.displayedTime, moons ? "19:40:00" : "12:00:00") << name;
    // Enter on the current row moves the display just as a click does.
    view->setCurrentIndex(second);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(programState().instant.displayedDate, moons ? "05/06/2024" : "05/08/2024") << name;
    EXPECT_EQ(programState().instant.displayedTime, moons ? "05:10:00" : "13:00:00") << name;
  }
  // Neither a click nor Enter may raise a message box.
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

// An older results file may part a row's date and time by a no-break space (byte A0 of
// Windows-1255); a click on that row moves the display as a blank would.
TEST_F(SearchWindowControls, AClickOnAnOlderRowWithANoBreakSpaceMovesTheDisplay) {
  const std::filesystem::path file = ProgramFolder() / "older.ser";
  // The file holds a header, two place lines, the results marker, and one row whose date and time
  // are separated by byte A0.
  std::ofstream(file, std::ios::binary)
      << "BrellQuarnet search results file\r\n\"A\",35,31,0,2,0\r\n\"B\",35,31,0,2\r\n"
         "[Search results]\r\n"
         "P Old moon of Adar, 5784 last visible at 03/09/2024\xA0" "05:40:00 UT+2\r\ne\r\na\r\n";
  programState().prefs.strictFormat = 0;
  programState().searchProgress.searchResultsSaved = -1;
  // The queued dialog answers the open request with the written file.
  const auto dialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(dialogs);
  dialogs->opens = {file.string()};
  messages->answers = {MessageBoxes::Answer::Yes};  // take the file's places
  Get<QPushButton>("openMoonsButton")->click();
  QApplication::processEvents();
  auto* view = Get<ResultView>("moonsList");
  ASSERT_TRUE(view->isVisible());
  // Exactly one row must be read from the file.
  ASSERT_EQ(view->model()->rowCount(), 1);
  // Messages raised while loading are cleared, so that only the click's messages are checked.
  messages->texts.clear();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
  EXPECT_EQ(programState().instant.displayedDate, "03/09/2024");
  EXPECT_EQ(programState().instant.displayedTime, "05:40:00");
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

TEST_F(SearchWindowControls, AListScrollsToTheRowJustAdded) {
  QApplication::processEvents();
  // 60 rows are more than the list shows at once. The last row can be in view only if the list
  // scrolled to it.
  for (int i = 0; i < 60; ++i)
    Search().addMoladRow({"Tishrey, " + std::to_string(5700 + i), "09/16/2023", "01:00:00",
                          "UT+2", ", 0 days"});
  QApplication::processEvents();
  auto* view = Get<ResultView>("moladimList");
  const QRect last = view->visualRect(view->model()->index(59, 0));
  EXPECT_TRUE(view->viewport()->rect().intersects(last));
}

TEST_F(SearchWindowControls, TextsAndTipsAreTheProgramsOwn) {
  struct Case {
    const char *name, *text, *tip;
  };
  const Case cases[] = {
      {"nearStepLabel", "Search time interval for search nearest the molad", ""},
      {"mediumStepLabel", "Search time interval for medium part of search", ""},
      {"farStepLabel", "Search time interval for search farthest away from the molad", ""},
      {"moonStepLabel", "Search time interval for old/new moons before/after sunrise/sunset", ""},
      {"nearStepUnitLabel", "min", ""},
      {"moonStepUnitLabel", "min", ""},
      {"firstLitFractionOption", "Molad based on min. local  lunar phase",
       "This may be the molad amiti of chazal and is observer dependent"},
      {"firstLongitudeOption",
       "Molad based on max. allignment of solar and lunar geocentric ecliptic long.",
       "This is standard astronomical  lunar conjunction and is observer independent"},
      {"firstElongationOption",
       "Molad based on minimum local elongation (moon-sun amg. separation.)",
       "This is probably the molad amiti of chazal  if the 1st place is Jerusalem (it is "
       "location dependent)"},
      {"secondLitFractionOption", "Molad based on min. local  lunar phase",
       "This may be the molad amiti of chazal and is observer dependent"},
      {"secondLongitudeOption",
       "Molad based on max. allignment of solar and lunar geocentric ecliptic long.",
       "This is standard astronomical  lunar conjunction and is observer independent"},
      {"secondElongationOption",
       "Molad based on minimum local elongation (moon-sun amg. separation.)",
       "This is probably the molad amiti of chazal  if the 2nd place is Jerusalem (it is "
       "location dependent)"},
      {"firstEndLimitLabel",
       "Search begins and ends at lunar phase or difference in ecliptic longitude or angular "
       "separation",
       ""},
      {"firstSolarDepressionFrame", "Require minimum solar depression", ""},
      {"secondAltitudeSeparationFrame", "Require minimum separation in altitudes", ""},
      {"firstAzimuthSeparationFrame", "Require minimum separation in azimuths", ""},
      {"secondElongationFrame", "Require minimum elongation (moon-sun separat.)", ""},
      {"firstElongationBox", "Require Minimum", ""},
      {"firstSolarDepressionLabel", "degrees", ""},
      {"oldSeparationBox",
       "Find and list  OLD moons that are separated from the molad emsoyee or molad amiti by", ""},
      {"newSeparationBox",
       "Find and list NEW moons that are separated from the molad emsoyee or molad amiti by", ""},
      {"oldNewSeparationBox",
       "Find and list OLD and NEW moons that are separated from each other by", ""},
      {"oldHoursLabel", "hours", ""},
      {"eitherMoladOption", "search for either of the above", ""},
      {"moladAmitiOption", "only search for separations around the molad amiti", ""},
      {"moladEmsoyeeOption", "only search for separations around the molad emsoyee", ""},
      {"startFrame", "Start Year/Month of Search for Lunar Conjunctions", ""},
      {"endFrame", "End Year/Month of Search for Lunar Conjunctions", ""},
      {"beginHoursLabel", "Amount of hours to begin/end search before/after chosen moladim", ""},
      {"beginSearchButton", "&STEP 1:  Search for Moladim Amitiiim",
       "Search for (true)  lunar conjunctions"},
      {"searchMoonsButton", "STEP 2: Find Old/New Moons", ""},
      {"moonDaysLabel", "Max. no. of previous dawns/twilights to search", ""},
      {"moonHoursLabel", "Max. no. of  search hours before/after sunrise/sunset", ""},
      {"switchListsButton", "", "Show search results for old and new moons"},
      {"saveMoladimButton", "Save moladim", "Save list of Moladim"},
      {"stopButton", "Stop", "Press to halt the search"},
      {"reportButton", "", "Summary of search results"},
      {"recordButton", "Accept && &Record Search Parameters", ""},
      {"acceptButton", "&Accept Search Parameters", ""},
      {"printSetupButton", "", "Printer setup"},
      {"printButton", "", "Print currently visible listing"},
  };
  // A name that no widget carries is skipped. For the others, both the caption and the tip must
  // match, and an empty tip means none.
  for (const Case& c : cases) {
    QWidget* w = Get<QWidget>(c.name);
    if (!w) continue;
    EXPECT_EQ(Caption(w).toStdString(), c.text) << c.name;
    EXPECT_EQ(w->toolTip().toStdString(), c.tip) << c.name;
  }
  EXPECT_EQ(Window()->windowTitle(), "Search" + QString(80, ' ') + "(press F1 for help)");
}

// The number before "% done" in a status text; -1 when there is none.
int StatusPercent(const std::string& status) {
  // The number runs back to the nearest blank. With no blank, npos + 1 wraps to 0, so "45% done"
  // still gives 45.
  const std::size_t done = status.find("% done");
  if (done == std::string::npos) return -1;
  const std::size_t blank = status.rfind(' ', done);
  return std::stoi(status.substr(blank + 1, done - blank - 1));
}

// Tishrey to Kislev 5784 spans three months, which gives three moladim rows.
TEST_F(SearchWindowControls, TheProgressBarFollowsTheStatusPercentageOfStepOne) {
  programState().prefs.moladDisplay = 0;
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5784, "Tishrey", 5784, "Kislev");
  Search().beginSearch();
  auto* bar = Get<QProgressBar>("progressBar");
  int compared = 0, moved = 0;
  for (int ticks = 0; window->clockTimer().isActive(); ++ticks) {
    ASSERT_LT(ticks, 50000) << "step 1 did not end";
    window->programClock().tick();
    const int percent = StatusPercent(Search().statusText());
    if (percent < 0 || !bar->isVisible()) continue;
    // Whenever the status carries a percentage and the bar is shown, the bar's value must give
    // that percentage by integer division.
    EXPECT_EQ(bar->value() * 100 / bar->maximum(), percent) << Search().statusText();
    ++compared;
    // Counting the ticks where the bar is above zero shows that the bar moved, and did not merely
    // match at 0.
    if (bar->value() > 0) ++moved;
  }
  EXPECT_GT(compared, 0);
  EXPECT_GT(moved, 0) << "the bar moved";
  EXPECT_EQ(Search().moladimList().rowCount(), 3);
}

TEST_F(SearchWindowControls, AfterAYearOfBothStepsEveryTextFitsItsColumn) {
  ProgramState& s = programState();
  s.place1.name = "Jerusalem";
  s.prefs.moladDisplay = 0;
  s.prefs.autoRun = 1;
  Search().setCheckState("firstPlaceSearchBox", 1);
  // A whole year, Tishrey to Elul 5785, must give 12 moladim and at least 24 moons rows before the
  // column widths are checked.
  ChooseSpan(5785, "Tishrey", 5785, "Elul");
  Search().beginSearch();
  ASSERT_TRUE(RunSearch()) << "the search did not end";
  ASSERT_EQ(Search().moladimList().rowCount(), 12);
  ASSERT_GE(Search().moonsList().rowCount(), 24);
  // The widths are checked at the opening size, at full screen and at a small size.
  for (const QSize size : {Window()->size(), QSize(1920, 1050), QSize(700, 450)}) {
    Window()->resize(size);
    QApplication::processEvents();
    const std::string when = std::to_string(size.width()) + "x" + std::to_string(size.height());
    ExpectTextsFit(Get<ResultView>("moladimList"), "moladim, " + when);
    ExpectTextsFit(Get<ResultView>("moonsList"), "moons, " + when);
  }

  // Opening either file shows its waiting text before the rows come.
  s.prefs.autoRun = 0;
  const auto dialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(dialogs);
  std::vector<std::string> shown;
  QObject::connect(&Search(), &SearchController::statusTextChanged,
                   [&] { shown.push_back(Search().statusText()); });
  const std::string moladim = (ProgramFolder() / "a.sea").string();
  const std::string moons = (ProgramFolder() / "a.ser").string();
  // The queued dialogs answer in call order: moladim first, then moons, both for saving and for
  // opening.
  dialogs->saves = {moladim, moons};
  Search().saveMoladim();
  Search().saveMoons();
  dialogs->opens = {moladim, moons};
  Search().openMoladim();
  // The results-saved flag is set to −1 before the moons file is opened, as in the older-row test.
  s.searchProgress.searchResultsSaved = -1;
  Search().openMoons();
  const auto has = [&](const std::string& text) {
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  };
  EXPECT_TRUE(has("Loading moladim, please wait...."));
  EXPECT_TRUE(has("Loading search results, please wait...."));
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

TEST_F(SearchWindowControls, PrinterSetupOpensAPageSetupAndTheReportIsFixedPitch) {
  QString opened;
  // The zero-delay timer runs once the modal dialog's own event loop has started. It records the
  // dialog's class and closes the dialog, so that click() can return.
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = dialog->metaObject()->className();
      dialog->close();
    }
  });
  Get<QPushButton>("printSetupButton")->click();
  EXPECT_EQ(opened, "QPageSetupDialog");

  // Real Qt message boxes are put in place so that the report opens an actual QMessageBox. The
  // collecting one is kept and restored afterwards.
  const std::shared_ptr<MessageBoxes> collecting =
      setMessageBoxes(std::make_shared<QtMessageBoxes>());
  std::optional<QFont> font;
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // qt_msgbox_label is the message box's inner text label, and its font is the one the report
      // is shown in.
      if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) font = label->font();
      text = box->text();
      box->accept();
    }
  });
  Get<QPushButton>("reportButton")->click();
  setMessageBoxes(collecting);
  EXPECT_TRUE(text.startsWith(QString(38, '*'))) << text.toStdString();
  ASSERT_TRUE(font);
  // Its columns line up: every character of the report has the same advance in its font.
  const QFontMetricsF metrics(*font);
  std::map<double, QString> byAdvance;
  // Printable characters are grouped by their advance. A fixed-pitch font leaves a single group.
  for (const QChar c : text)
    if (c.isPrint()) byAdvance[metrics.horizontalAdvance(c)] += c;
  EXPECT_EQ(byAdvance.size(), 1u) << QFontInfo(*font).family().toStdString() << ": "
                                  << byAdvance.size() << " advances, the widest for \""
                                  << byAdvance.rbegin()->second.left(20).toStdString() << "\"";
}

}  // namespace
}  // namespace bq::test
