// What the time and date, viewing-orientation and preferences windows do to each other and to
// the main window once the program's wiring connects them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>

#include "dialogs/time_date_controller.h"
#include "dialogs/view_orientation_window.h"
#include "platform/panel_status_bar.h"
#include "platform/window_tools.h"
#include "shell/time_date_wiring.h"
#include "shell/window_helpers.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

// Tests of the wired program in which each window is opened with its toolbar button or menu item,
// driven through its child widgets, and then checked against programState(), the status bars, the
// menu check marks and the toolbar buttons. SetUp keeps the program's recompute hook in cycle and
// puts a counter in its place, so recomputes counts how often a step asks for the cycle without
// drawing anything. A test that needs real drawing either restores cycle or calls it from inside a
// counting wrapper. Start clears the start-up message so that later checks see only the messages
// the test itself caused.
constexpr int kPreferencesButton = 1, kTimeDateButton = 4, kCompassButton = 28;
// The rotate and tilt buttons of the first place.
constexpr int kFirstPlaceTurnButtons[] = {12, 13, 16, 17};

class SettingsWindowsTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    // Must be saved before the assignment below, because that assignment overwrites the hook and
    // the program's cycle would be lost.
    cycle = shellHooks().ephemerals;
    shellHooks().ephemerals = [this] { ++recomputes; };
  }
  // Starts the program and forgets the start-up's screen-size question.
  bool Start() {
    const bool started = StartProgram();
    // Start-up always asks its screen-size question, so without this clear every IsEmpty check on
    // messages would fail.
    messages->texts.clear();
    return started;
  }
  // Opens a window with its toolbar button and returns it.
  QWidget* Open(int button, const char* name) {
    window->toolbarButton(button)->trigger();
    QWidget* opened = FindLoadedWindow(name);
    EXPECT_NE(opened, nullptr) << name;
    return opened;
  }
  // Closed windows are only deleted once their deferred deletes are delivered; without this,
  // FindLoadedWindow could still return a closed window and a QPointer to it would not yet be
  // null.
  void ReleaseClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Line `row` of a list view.
  static QString Line(QListView* list, int row) {
    // Reads the display text of column 0 of the list's model.
    return list->model()->index(row, 0).data().toString();
  }

  int recomputes = 0;
  std::function<void()> cycle;  // the program's own recompute-and-show cycle
};

// The bars show the place's standard time, or with the daylight-saving flag one hour later.
TEST_F(SettingsWindowsTest, PickingTheMoladOfTishrey5784MovesTheDisplayedInstantToIt) {
  const struct {
    Flag dstFlag;
    const char* barTime;
  } rows[] = {{0, "time: 05:28:00"}, {-1, "time: 06:28:00"}};
  ASSERT_TRUE(Start());
  // The expected times below are local times in zone 2, so a different zone would make every time
  // comparison meaningless.
  ASSERT_EQ(programState().place1.timeZone, 2.0f);
  // The wrapper both counts and runs the real cycle, because the status-bar panels checked below
  // are only filled by the real cycle.
  shellHooks().ephemerals = [this] {
    ++recomputes;
    cycle();
  };
  QWidget* timeDate = Open(kTimeDateButton, "BrellTimedatefm");
  auto* years = Child<QComboBox>(timeDate, "cmbMoladim");
  const int year5784 = years->findText("5784");
  ASSERT_GE(year5784, 0);
  years->setCurrentIndex(year5784);
  // setCurrentIndex does not emit activated, since Qt emits that signal only for user choices, so
  // the test emits it itself to make the window fill the molad list.
  emit years->activated(year5784);
  auto* moladim = Child<QListView>(timeDate, "lstMoladim");
  // The calendar's molad, 5:49 Jerusalem mean time; the window moves it into zone 2.
  ASSERT_EQ(Line(moladim, 0), "Molad of Tishrey 5784: Friday Sep-15-2023  05:49:00 UT+2.35");
  for (const auto& [dstFlag, barTime] : rows) {
    SCOPED_TRACE(dstFlag);
    programState().prefs.dstFlag = dstFlag;
    // Set to a date far from the molad on each row, so the checks prove that Go to molad moved the
    // instant.
    programState().instant.displayedDate = "01/01/2000";
    const QRect first = moladim->visualRect(moladim->model()->index(0, 0));
    QTest::mouseClick(moladim->viewport(), Qt::LeftButton, {}, first.center());
    // Reset after the click that selects the line, so the expected count of 1 covers the Go to
    // molad click alone.
    recomputes = 0;
    Child<QPushButton>(timeDate, "cmdGoMolad")->click();

    EXPECT_EQ(programState().instant.displayedDate, "09/15/2023");
    EXPECT_EQ(programState().instant.displayedTime, "05:28:00");
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(Child<QDateEdit>(timeDate, "datePicker")->text(), "09/15/2023");
    EXPECT_EQ(Child<QTimeEdit>(timeDate, "timePicker")->text(), "05:28:00");
    const PanelStatusBar* firstPlaceBar = window->statusBarNumber(2);
    EXPECT_EQ(firstPlaceBar->panelText(5), "Friday   09/15/2023");
    // Only the bar reflects the daylight-saving flag: with -1 it shows 06:28:00, while
    // displayedTime stays 05:28:00 in both rows.
    EXPECT_EQ(firstPlaceBar->panelText(6), barTime);
  }
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

// "Moladim.txt" as an editor saves it, with a byte-order mark first: Go to molad moves the
// display to the chosen month's molad (Tishrey 5784 at 5:49:00, Cheshvan 29 d 12 h 44 min 3 s
// later at 18:33:03, both at UT+2.35: 21 minutes earlier in zone 2) and tells of no damage.
TEST_F(SettingsWindowsTest, GoToMoladReadsAMoladimListFileSavedWithAByteOrderMark) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(programState().place1.timeZone, 2.0f);
  shellHooks().ephemerals = cycle;
  QWidget* timeDate = Open(kTimeDateButton, "BrellTimedatefm");
  auto* years = Child<QComboBox>(timeDate, "cmbMoladim");
  // Typing the year selects the matching entry in the combo box, which is the path a user takes,
  // unlike the emitted signal in the test above.
  QTest::keyClicks(years, "5784");
  ASSERT_EQ(years->currentText(), "5784");
  const std::filesystem::path file = programFolder.path() / "Moladim.txt";
  std::ostringstream written;
  written << std::ifstream(file, std::ios::binary).rdbuf();
  // rfind with position 0 checks that the string starts with this text, so the shipped file must
  // begin with the Tishrey line and carry no mark yet.
  ASSERT_EQ(written.str().rfind("\"Sep-15-2023\",\"05:49:00\"\r\n", 0), 0u);
  // The file is rewritten with the mark in front, so the molad reader has to skip the mark to
  // parse the first line.
  std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << written.str();

  const struct {
    int row;
    const char *date, *time;
  } months[] = {{0, "09/15/2023", "05:28:00"}, {1, "10/14/2023", "18:12:03"}};
  auto* moladim = Child<QListView>(timeDate, "lstMoladim");
  for (const auto& [row, date, time] : months) {
    SCOPED_TRACE(row);
    programState().instant.displayedDate = "01/01/2000";
    const QRect line = moladim->visualRect(moladim->model()->index(row, 0));
    QTest::mouseClick(moladim->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseClick(Child<QPushButton>(timeDate, "cmdGoMolad"), Qt::LeftButton);
    EXPECT_EQ(programState().instant.displayedDate, date);
    EXPECT_EQ(programState().instant.displayedTime, time);
  }
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

TEST_F(SettingsWindowsTest, TheCyclesPickerServiceNeverLoadsTheClosedWindow) {
  ASSERT_TRUE(Start());
  programState().instant.displayedDate = "03/01/2000";
  programState().instant.displayedTime = "07:08:09";
  // With the time and date window closed, this call must not load it, so timeDateWindowOpen stays
  // 0.
  ShowInstantInTimeDatePickers();
  EXPECT_EQ(programState().windows.timeDateWindowOpen, 0);

  QWidget* timeDate = Open(kTimeDateButton, "BrellTimedatefm");
  programState().instant.displayedDate = "12/31/1999";
  programState().instant.displayedTime = "23:59:59";
  ShowInstantInTimeDatePickers();
  EXPECT_EQ(Child<QDateEdit>(timeDate, "datePicker")->text(), "12/31/1999");
  EXPECT_EQ(Child<QTimeEdit>(timeDate, "timePicker")->text(), "23:59:59");
  // The pickers only show the instant; no Accept runs, so the instant is not rewritten from them.
  EXPECT_EQ(programState().instant.displayedDate, "12/31/1999") << "no Accept";
}

TEST_F(SettingsWindowsTest, TheDailyPathScanRefillsTheOpenWindowsRiseAndSetList) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  Open(kTimeDateButton, "BrellTimedatefm");
  TextListModel& riseSet = timeDate().riseSetList();
  // The list is cleared first so that the count checked below comes from this scan alone.
  riseSet.clear();
  programState().dailyPaths[0].pathDate = "06/21/2023";
  programState().dailyPaths[1].pathDate = "06/21/2023";
  // The scan fills the list for both places because split screen is on, as asserted above.
  shellHooks().orbitCoord(1);
  ASSERT_EQ(riseSet.count(), 13) << "both places in split screen";
  // Jerusalem's sunrise at the solstice by the almanac's rule (upper limb at -0.833 degree,
  // declination 23.44 degrees, equation of time -1.8 min): 04:34:06 in zone 2. The scan
  // samples every 30 s with its own refraction.
  const std::string sunrise = riseSet.line(0);
  const std::string prefix = "Sunrise of 1st place at: 06/21/2023, ";
  ASSERT_EQ(sunrise.rfind(prefix, 0), 0u) << sunrise;
  const QTime time = QTime::fromString(QString::fromStdString(sunrise.substr(prefix.size())),
                                       "HH:mm:ss");
  ASSERT_TRUE(time.isValid()) << sunrise;
  // These values come to 16446 seconds; a tolerance of 60 seconds allows for the scan's 30-second
  // sampling and its own refraction rule.
  constexpr int kAlmanacSeconds = (4 * 60 + 34) * 60 + 6, kToleranceSeconds = 60;
  EXPECT_NEAR(time.msecsSinceStartOfDay() / 1000, kAlmanacSeconds, kToleranceSeconds);
  // Row 6 is expected to be blank within the 13 rows.
  EXPECT_EQ(riseSet.line(6), "");
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());

  // A second press of the button closes the window, and after that the scan must leave the list
  // alone.
  window->toolbarButton(kTimeDateButton)->trigger();  // closed: the scan leaves the list alone
  riseSet.clear();
  shellHooks().orbitCoord(1);
  EXPECT_EQ(riseSet.count(), 0);
}

TEST_F(SettingsWindowsTest, ClosingThePreferencesRenewsTheOpenTimeAndDateWindowsMoladim) {
  ASSERT_TRUE(Start());
  QWidget* timeDate = Open(kTimeDateButton, "BrellTimedatefm");
  auto* caption = Child<QLabel>(timeDate, "lblMoladim");
  EXPECT_EQ(caption->text(),
            "Jewish Calendar moladim using fixed synodic period of Hillel II (the Jewish "
            "Calendar)");
  auto* moladim = Child<QListView>(timeDate, "lstMoladim");
  const QString hillelLine = Line(moladim, 0);

  QWidget* preferences = Open(kPreferencesButton, "brellPreferencesfm");
  ClickIndicator(Child<QRadioButton>(preferences, "optAstronomical"));
  // The moladim are renewed when the preferences window closes, not when the radio button is
  // clicked, so the checks come after the close and the release.
  preferences->close();
  ReleaseClosed();

  EXPECT_EQ(caption->text(),
            "Jewish Calendar moladim fixed for changing synodic period and not using fixed "
            "synodic period of Hillel II");
  EXPECT_NE(Line(moladim, 0), hillelLine) << "the year's moladim computed again";
  // Closing the window with its close box also sets the preferences button's state back to 0.
  EXPECT_EQ(programState().toolbarStates[kPreferencesButton], 0);
}

TEST_F(SettingsWindowsTest, FixedOnSunSetsTheFirstPlacesViewAndTheMainWindowFollows) {
  ASSERT_TRUE(Start());
  QWidget* orientation = Open(kCompassButton, "BrellViewOrientfm");
  // Opening the window may itself have run the cycle, so the count is reset to measure only the
  // radio button's effect.
  recomputes = 0;
  ClickIndicator(Child<QRadioButton>(orientation, "optFixedSun1"));
  const PlaceView& view = programState().views[0];
  EXPECT_EQ(view.fixedOnSun, -1);
  EXPECT_EQ(view.fixedOnMoon, 0);
  // Fixed on the sun gives viewMode 1, and fixed azimuth gives 2 (see below); while the view is
  // fixed on the sun, the first place cannot be rotated or tilted.
  EXPECT_EQ(view.viewMode, 1);
  EXPECT_EQ(recomputes, 1);
  EXPECT_TRUE(window->isItemChecked("fmFixSun"));
  EXPECT_FALSE(window->isItemChecked("fmFixMoon"));
  for (const int button : kFirstPlaceTurnButtons)
    EXPECT_FALSE(window->toolbarButton(button)->isEnabled()) << button;

  ClickIndicator(Child<QRadioButton>(orientation, "optFixedAzimuth1"));
  EXPECT_EQ(view.viewMode, 2);
  EXPECT_TRUE(window->isItemChecked("fmFixAzimuth"));
  for (const int button : kFirstPlaceTurnButtons)
    EXPECT_TRUE(window->toolbarButton(button)->isEnabled()) << button;
}

TEST_F(SettingsWindowsTest, SplitScreenSwitchesTheOrientationWindowsSecondPlace) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  QWidget* orientation = Open(kCompassButton, "BrellViewOrientfm");
  auto* secondSun = Child<QRadioButton>(orientation, "optFixedSun2");
  EXPECT_TRUE(secondSun->isEnabled());
  // Triggering the item turns split screen off, which disables the second place's controls and
  // leaves the first place's enabled.
  window->menuItem("cmdSplitScreen")->trigger();
  EXPECT_FALSE(secondSun->isEnabled());
  EXPECT_FALSE(Child<QLineEdit>(orientation, "Text2")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(orientation, "optFixedSun1")->isEnabled());
  window->menuItem("cmdSplitScreen")->trigger();
  EXPECT_TRUE(secondSun->isEnabled());
}

TEST_F(SettingsWindowsTest, RenewedPlacesNameTheOrientationWindowsColumnsForGood) {
  ASSERT_TRUE(Start());
  QWidget* orientation = Open(kCompassButton, "BrellViewOrientfm");
  programState().place1.name = "Kolkata";
  programState().place2.name = "Reykjavik";
  // RenewPlaces pushes the new names into the already open orientation window.
  RenewPlaces();
  auto* first = Child<QLabel>(orientation, "lblFirstPlace");
  EXPECT_EQ(first->text(), "Kolkata");
  EXPECT_EQ(Child<QLabel>(orientation, "lblSecondPlace")->text(), "Reykjavik");
  // The window shows its controller again on every change; the names stay.
  ClickIndicator(Child<QRadioButton>(orientation, "optFixedSun1"));
  EXPECT_EQ(first->text(), "Kolkata");
}

TEST_F(SettingsWindowsTest, HebrewNamesInThePreferencesRelabelTheReloadedOrientationWindow) {
  ASSERT_TRUE(Start());
  ProgramState& m = programState();
  // The first place's view is set to follow body 12 before the window opens, so the window opens
  // with Leo selected in cmbPlanets1.
  m.views[0].fixedOnMoon = 0;
  m.views[0].followsBody = -1;
  m.views[0].bodyIndex = 12;  // Leo
  m.views[0].viewMode = -14;
  m.prefs.mazzolosVisibility = 1;
  // A QPointer becomes null when its widget is deleted, which lets the check below tell whether
  // the window was rebuilt rather than relabelled.
  QPointer<QWidget> orientation = Open(kCompassButton, "BrellViewOrientfm");
  EXPECT_EQ(Child<QComboBox>(orientation, "cmbPlanets1")->currentText(), "Leo");

  // The preferences window is opened from the menu, so its toolbar button stays unpressed while it
  // is open.
  window->menuItem("mnuOptions")->trigger();
  QWidget* preferences = FindLoadedWindow("brellPreferencesfm");
  auto* hebrew = Child<QCheckBox>(preferences, "chkHebrewNames");
  ASSERT_TRUE(hebrew->isEnabled());
  ClickIndicator(hebrew);
  preferences->close();
  ReleaseClosed();

  EXPECT_TRUE(orientation.isNull()) << "built afresh";
  QWidget* reloaded = FindLoadedWindow("BrellViewOrientfm");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(reloaded->isVisible());
  auto* planets1 = Child<QComboBox>(reloaded, "cmbPlanets1");
  EXPECT_EQ(planets1->itemText(0), "Kochav");
  EXPECT_EQ(planets1->currentText(), "Ari");
  EXPECT_EQ(Child<QComboBox>(reloaded, "cmbPlanets2")->itemText(18), "Betulah");
  // The program's shared body-name table is switched as well, not only the combo boxes.
  EXPECT_EQ(m.bodies.bodyNames[12], "Ari");
  // Still open from its button: on top, the button pressed, and a press closes it.
  EXPECT_TRUE(reloaded->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(m.windows.orientationWindowOpen, -1);
  EXPECT_EQ(m.toolbarStates[kCompassButton], 1);
  EXPECT_TRUE(window->toolbarButton(kCompassButton)->isChecked());
  // The reloaded window still answers its button: a press closes and unloads it.
  window->toolbarButton(kCompassButton)->trigger();
  EXPECT_EQ(FindLoadedWindow("BrellViewOrientfm"), nullptr);
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

}  // namespace
}  // namespace bq::test
