// The places, time-lapse and viewing-orientation dialogs opened from the main window with the
// program's wiring: what they change shows on the main window.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "common/place_list.h"
#include "dialogs/followable_bodies.h"
#include "dialogs/places_dialog.h"
#include "dialogs/time_lapse_dialog.h"
#include "platform/orientation_file.h"
#include "platform/panel_status_bar.h"
#include "platform/window_tools.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

using C = TimeLapseController;

class DialogsOnMainWindowTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    programFolder.write(kPlaceListFile,
                        "\"Jerusalem\",35.21667,31.78333,762,2\r\n"
                        "\"Kolkata\",88.37,22.57,9,5.5\r\n"
                        "\"Reykjavik\",-21.94,64.15,20,0\r\n");
  }
  PlacesDialog* OpenPlaces() { return OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm"); }
  QString PanelText(int bar, int panel) {
    return window->statusBarNumber(bar)->panelText(panel);
  }
};

TEST_F(DialogsOnMainWindowTest, ASecondPlacePickedAndAcceptedNamesTheSecondPane) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  ASSERT_EQ(programState().placeList.placeListLast, 2);
  ASSERT_TRUE(window->toolbarButton(2)->isEnabled());
  window->toolbarButtonClicked(window->toolbarButton(2));  // "Location"
  auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  EXPECT_TRUE(places->isVisible());
  EXPECT_TRUE(places->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(programState().windows.placesWindowOpen, -1);
  EXPECT_TRUE(places->nameBox(1)->isEnabled());  // split screen: the second place may change

  places->nameBox(1)->setCurrentIndex(1);
  emit places->nameBox(1)->activated(1);
  EXPECT_EQ(places->box(1, PlacesController::kLongitude)->text(), "88.37");
  places->acceptButton()->click();

  EXPECT_EQ(programState().place2.name, "Kolkata");
  EXPECT_EQ(programState().place2.timeZone, 5.5f);
  EXPECT_EQ(programState().place2.listIndex, 2);
  EXPECT_EQ(PanelText(3, 8), "Kolkata");  // the second pane's status bar
  EXPECT_EQ(window->secondPlaceLabel()->text(), "Kolkata");
  EXPECT_EQ(PanelText(2, 8), QString::fromStdString(programState().place1.name));
  // Closed and released: the button shows released and a new opening builds a new window.
  EXPECT_EQ(programState().windows.placesWindowOpen, 0);
  EXPECT_EQ(programState().toolbarStates[2], 0);
  EXPECT_FALSE(window->toolbarButton(2)->isChecked());
  QWidget* reopened = windowRegistry().load("brellplacefm");
  EXPECT_NE(reopened, places);
  windowRegistry().unload("brellplacefm");
}

// A place chosen from the list and its name retyped to the same text is still that list
// entry: it keeps its position, and its name on the pane and in the status bar.
TEST_F(DialogsOnMainWindowTest, AChosenPlaceRetypedKeepsItsListPosition) {
  ASSERT_TRUE(StartProgram());
  auto* places = OpenPlaces();
  ASSERT_TRUE(places);
  places->nameBox(0)->setCurrentIndex(0);
  emit places->nameBox(0)->activated(0);  // "Jerusalem"
  places->acceptButton()->click();
  ASSERT_EQ(programState().place1.listIndex, 1);

  places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* name = places->nameBox(0)->lineEdit();
  ASSERT_EQ(name->text(), "Jerusalem");
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_X);
  QTest::keyClick(name, Qt::Key_Backspace);
  ASSERT_EQ(name->text(), "Jerusalem");
  places->acceptRecordButton()->click();
  EXPECT_EQ(programState().place1.listIndex, 1);
  EXPECT_EQ(programState().place1.name, "Jerusalem");
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Jerusalem");
  EXPECT_EQ(PanelText(2, 8), "Jerusalem");
  programState().place1.listIndex = 0;
  SaveOrient(1);  // what the next start reads
  EXPECT_EQ(programState().place1.listIndex, 1);

  places = OpenPlaces();
  ASSERT_TRUE(places);
  EXPECT_EQ(places->nameBox(0)->currentIndex(), 0);
  EXPECT_EQ(places->nameBox(0)->currentText(), "Jerusalem");
  places->acceptButton()->click();
}

// A name that no saved place bears reopens in its box, so that an Accept that changes only
// the other place keeps it.
TEST_F(DialogsOnMainWindowTest, ATypedNameReopensInItsBoxAndOutlivesASecondAccept) {
  ASSERT_TRUE(StartProgram());
  auto* places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* name = places->nameBox(0)->lineEdit();
  name->selectAll();
  QTest::keyClicks(name, "Kfar Saba");
  places->acceptButton()->click();
  EXPECT_EQ(programState().place1.listIndex, 0);
  EXPECT_EQ(programState().place1.name, "Kfar Saba");

  places = OpenPlaces();
  ASSERT_TRUE(places);
  EXPECT_EQ(places->nameBox(0)->currentText(), "Kfar Saba");
  places->nameBox(1)->setCurrentIndex(1);
  emit places->nameBox(1)->activated(1);  // only the second place changes: "Kolkata"
  places->acceptButton()->click();
  EXPECT_EQ(programState().place1.name, "Kfar Saba");
  EXPECT_EQ(programState().place2.name, "Kolkata");
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Kfar Saba");
  EXPECT_EQ(PanelText(2, 8), "Kfar Saba");
}

TEST_F(DialogsOnMainWindowTest, SplitScreenSwitchesTheOpenPlacesWindowsSecondPlace) {
  ASSERT_TRUE(StartProgram());
  window->showPlaces();
  auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  window->menuItem("cmdSplitScreen")->trigger();
  EXPECT_FALSE(places->nameBox(1)->isEnabled());
  EXPECT_FALSE(places->appendButton(1)->isEnabled());
  EXPECT_TRUE(places->nameBox(0)->isEnabled());
  window->menuItem("cmdSplitScreen")->trigger();
  EXPECT_TRUE(places->nameBox(1)->isEnabled());
  window->shutDown(0, 0);  // closing the program unloads it
  EXPECT_EQ(programState().windows.placesWindowOpen, 0);
}

TEST_F(DialogsOnMainWindowTest, TheTimeLapseDialogSetsTheClockTimer) {
  ASSERT_TRUE(StartProgram());
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_EQ(window->clockTimer().interval(), 1000);
  window->toolbarButtonClicked(window->toolbarButton(6));  // "Timelapse"
  auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
  ASSERT_TRUE(lapse);
  EXPECT_EQ(programState().toolbarStates[6], 1);
  lapse->box(TimeLapseController::kInterval)->setText("250");
  lapse->acceptRecordButton()->click();
  EXPECT_EQ(window->clockTimer().interval(), 250);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_EQ(programState().recorded.recordedClockInterval, 250);  // kept for the next start
  EXPECT_EQ(programState().toolbarStates[6], 0);
}

// What is typed is not held to the arrows' range: 45 days, or 100 hours, make the step that
// the next tick of a forward run takes.
TEST_F(DialogsOnMainWindowTest, TypedStepsBeyondTheArrowsAreTheStepOfTheClock) {
  ASSERT_TRUE(StartProgram());
  const struct {
    C::Box box;
    const char* text;
    const char* date;  // after one tick from 01/01/2024 00:00:00
    const char* time;
  } steps[] = {{C::kDays, "45", "02/15/2024", "00:00:00"},
               {C::kHours, "100", "01/05/2024", "04:00:00"}};
  ProgramClock& clock = window->programClock();
  const std::size_t messagesBefore = messages->texts.size();
  for (const auto& [box, text, date, time] : steps) {
    SCOPED_TRACE(text);
    window->toolbarButtonClicked(window->toolbarButton(6));  // "Timelapse"
    auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
    ASSERT_TRUE(lapse);
    for (const C::Box each : {C::kYears, C::kDays, C::kHours, C::kMinutes, C::kSeconds})
      lapse->box(each)->setText("0");
    lapse->box(C::kInterval)->setText("60000");  // only the test ticks
    lapse->box(box)->setText(text);
    lapse->acceptRecordButton()->click();
    EXPECT_EQ(messages->texts.size(), messagesBefore) << messages->texts.back();
    EXPECT_FALSE(lapse->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    programState().instant.displayedDate = "01/01/2024";
    programState().instant.displayedTime = "00:00:00";
    window->toolbarButton(9)->trigger();  // "playbut": forwards
    clock.tick();
    window->toolbarButton(10)->trigger();  // "stopbut"
    EXPECT_EQ(programState().instant.displayedDate, date);
    EXPECT_EQ(programState().instant.displayedTime, time);
  }
  EXPECT_EQ(programState().recorded.recordedTimeLapseFields,
            (std::array<std::int16_t, 6>{0, 0, 100, 0, 0, 0}));  // kept for the next start
}

// Text in the azimuth box that is no number (typed, emptied, pasted) leaves the first place's
// view where it was, and gives way to that azimuth when the keyboard leaves the box (Tab,
// Return) or either Accept is pressed; the arrows step from it. Accept & Record keeps it for
// the next start.
TEST_F(DialogsOnMainWindowTest, AnAzimuthBoxWithoutANumberKeepsTheViewAndShowsItOnLeaving) {
  ASSERT_TRUE(StartProgram());
  window->toolbarButton(28)->trigger();  // "compassbutfm"
  QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
  ASSERT_NE(orientation, nullptr);
  orientation->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == orientation; }));
  ClickIndicator(Child<QRadioButton>(orientation, "optFixedAzimuth1"));
  QLineEdit* box = Child<QLineEdit>(orientation, "Text1");
  const double& azimuth = programState().views[0].viewAzimuth;
  auto typeAfresh = [&](const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  };

  typeAfresh("200");
  EXPECT_EQ(azimuth, 200);
  typeAfresh("");
  EXPECT_EQ(azimuth, 200) << "emptied on the way to a new number";
  QTest::keyClicks(box, "abc");
  EXPECT_EQ(azimuth, 200);
  EXPECT_EQ(box->text(), "abc");
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), box);
  EXPECT_EQ(box->text(), "200");

  QGuiApplication::clipboard()->setText("north");
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "north");
  EXPECT_EQ(azimuth, 200);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), "200");

  typeAfresh("x");
  Child<QToolButton>(orientation, "UpDown1Up")->click();
  EXPECT_EQ(azimuth, 210);
  EXPECT_EQ(box->text(), "210");

  typeAfresh("abc");
  Child<QPushButton>(orientation, "AcceptRecordbut")->click();
  EXPECT_EQ(box->text(), "210");
  EXPECT_EQ(programState().recorded.recordedPlace1ViewAzimuth, 210);
  ASSERT_TRUE(ExitAndStartAgain());
  EXPECT_EQ(programState().views[0].viewAzimuth, 210);
}

// An azimuth typed outside 0..360 turns the view by whole turns into that range (400 is 40,
// -10 is 350; 70000 is 160, as 7000 on its way is), the box shows it on leaving (Tab), and
// Accept & Record keeps it: the next start reads it back without a message.
TEST_F(DialogsOnMainWindowTest, ATypedAzimuthIsBroughtIntoTheCircleAndReadBackAtTheNextStart) {
  const struct {
    const char* typed[2];
    double azimuth[2];
  } rounds[] = {{{"400", "-10"}, {40, 350}}, {{"70000", "-725"}, {160, 355}}};
  const char* const options[] = {"optFixedAzimuth1", "OptFixedAzimuth2"};
  const char* const boxes[] = {"Text1", "Text2"};
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.typed[0]);
    QTest::mouseClick(window->toolbar()->widgetForAction(window->toolbarButton(28)),
                      Qt::LeftButton);  // "compassbutfm"
    QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
    ASSERT_NE(orientation, nullptr);
    orientation->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == orientation; }));
    for (int place = 0; place < 2; ++place) {
      ClickIndicator(Child<QRadioButton>(orientation, options[place]));
      QLineEdit* box = Child<QLineEdit>(orientation, boxes[place]);
      ASSERT_TRUE(box->isEnabled());
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, round.typed[place]);
      EXPECT_EQ(programState().views[place].viewAzimuth, round.azimuth[place]);
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(box->text().toStdString(), std::to_string(int(round.azimuth[place])))
          << "the azimuth in force";
    }
    QTest::mouseClick(Child<QPushButton>(orientation, "AcceptRecordbut"), Qt::LeftButton);

    messages->texts.clear();
    ASSERT_TRUE(ExitAndStartAgain());
    for (const std::string& text : messages->texts)
      EXPECT_EQ(text.find("Error"), std::string::npos) << text;
    std::ifstream file(programFolder.path() / kOrientationFile, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), {});
    const QStringList lines = QString::fromStdString(saved).split("\r\n");
    ASSERT_GE(lines.size(), 6);
    for (int place = 0; place < 2; ++place) {
      EXPECT_EQ(programState().views[place].viewAzimuth, round.azimuth[place]);
      EXPECT_EQ(programState().views[place].viewMode, kViewFixedAzimuth);
      EXPECT_EQ(lines[4 + place].section(',', 0, 0).toStdString(),
                std::to_string(int(round.azimuth[place])));
    }
  }
}

}  // namespace
}  // namespace bq::test
