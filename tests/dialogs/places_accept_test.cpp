#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "common/program_state.h"
#include "common/place_list.h"
#include "common/place_ranges.h"
#include "dialogs/places_controller.h"
#include "dialogs/places_dialog.h"
#include "place_list_fixture.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"

namespace bq {
namespace {

using Box = PlacesController::Box;

class PlacesAcceptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.renewPlaces = [this] { ++renewals_; };
    services_.saveOrient = [this] { ++orientWrites_; };
    services_.applyToolbarStates = [this] { ++toolbarApplied_; };
  }
  PlacesController& loaded() {
    controller_.load();
    return controller_;
  }
  const DisplayedInstant& instant() const { return programState().instant; }

  test::PlaceListFolder folder_;
  test::ScopedMessageCollector messages_;
  DialogServices services_;
  PlacesController controller_{services_};
  int renewals_ = 0, orientWrites_ = 0, toolbarApplied_ = 0;
};

TEST_F(PlacesAcceptTest, AFirstPlaceZoneChangeKeepsTheMoment) {
  struct Case {
    int place;
    float oldZone;
    std::string typedZone, date, time, shiftedDate, shiftedTime;
    float newZone;
  };
  const Case cases[] = {
      {0, 2, "3", "06/15/2000", "12:00:00", "06/15/2000", "13:00:00", 3},
      {0, 0, "-1", "01/01/2001", "00:30:00", "12/31/2000", "23:30:00", -1},
      {0, 2, "5.75", "12/31/2000", "22:00:00", "01/01/2001", "01:45:00", 5.75f},
      {0, 2, "2", "03/01/2000", "0:15:00", "03/01/2000", "0:15:00", 2},  // no change, no rewrite
      {0, 2, "", "06/15/2000", "12:00:00", "06/15/2000", "12:00:00", 0},  // empty box: zone 0, no shift
      {1, 2, "9", "06/15/2000", "12:00:00", "06/15/2000", "12:00:00", 9},  // second place: no shift
  };
  for (const Case& k : cases) {
    programState().place1.timeZone = programState().place2.timeZone = k.oldZone;
    programState().instant.displayedDate = k.date;
    programState().instant.displayedTime = k.time;
    PlacesController c(services_);
    c.load();
    c.typeBox(k.place, Box::kZone, k.typedZone);
    ASSERT_TRUE(c.accept());
    EXPECT_EQ(programState().place(k.place).timeZone, k.newZone);
    EXPECT_EQ(instant().displayedDate, k.shiftedDate) << k.typedZone << " at " << k.time;
    EXPECT_EQ(instant().displayedTime, k.shiftedTime) << k.typedZone << " at " << k.time;
  }
}

// A place keeps its record's position while its boxes hold the record's longitude and
// latitude; either changed, it leaves the list and keeps the name in its box.
TEST_F(PlacesAcceptTest, ListPositionsFollowTheCoordinates) {
  PlacesController& c = loaded();
  c.chooseEntry(0, 2);  // Delhi
  c.typeBox(0, Box::kHeight, "1");
  c.typeBox(0, Box::kZone, "6");
  c.chooseEntry(1, 3);  // Null Island (".5" in the file)
  c.typeBox(1, Box::kLongitude, "0.6");
  ASSERT_TRUE(c.accept());
  const PlaceRecord& first = programState().place1;
  EXPECT_EQ(first.listIndex, 3);
  EXPECT_EQ(first.name, "Delhi");
  EXPECT_EQ(first.longitude, 77.2);
  EXPECT_EQ(first.height, 1);
  EXPECT_EQ(first.timeZone, 6.0f);
  EXPECT_EQ(programState().place2.listIndex, 0);  // a changed longitude leaves the list
  EXPECT_EQ(programState().place2.name, "Null Island");
  EXPECT_EQ(programState().place2.longitude, 0.6);
  EXPECT_EQ(renewals_, 1);
  EXPECT_EQ(orientWrites_, 0);

  PlacesController again(services_);
  again.load();  // the saved place opens selected, with the edited values in its boxes
  EXPECT_EQ(again.column(0).selected, 2);
  EXPECT_EQ(again.column(0).boxes[Box::kHeight], "1");
  EXPECT_EQ(again.column(1).name, "Null Island");  // not from the list: its own name
  EXPECT_EQ(again.column(1).selected, -1);
  again.typeBox(0, Box::kLatitude, "30");
  ASSERT_TRUE(again.accept());
  EXPECT_EQ(programState().place1.listIndex, 0);
  EXPECT_EQ(programState().place1.name, "Delhi");
  EXPECT_EQ(programState().place1.latitude, 30);

  PlacesController third(services_);
  third.load();
  EXPECT_EQ(third.column(0).selected, -1);
  EXPECT_EQ(third.column(0).name, "Delhi");
  third.typeName(0, "My Delhi");
  ASSERT_TRUE(third.accept());
  EXPECT_EQ(programState().place1.listIndex, 0);
  EXPECT_EQ(programState().place1.name, "My Delhi");
}

TEST_F(PlacesAcceptTest, AnEmptyListGivesPositionZero) {
  programState().placeList.clear();
  programState().place1.listIndex = programState().place2.listIndex = kDefaultPlaceListIndex;
  PlacesController& c = loaded();  // a position beyond the list counts as 0
  EXPECT_EQ(c.column(0).name, "");
  ASSERT_TRUE(c.accept());
  EXPECT_EQ(programState().place1.listIndex, 0);
  EXPECT_EQ(programState().place2.listIndex, 0);
}

TEST_F(PlacesAcceptTest, ASelectedPlaceWithoutANumberChangesNothing) {
  PlacesController& c = loaded();
  c.chooseEntry(0, 0);
  c.typeBox(0, Box::kLongitude, "east");
  c.typeBox(0, Box::kZone, "3");
  const ProgramState before = programState();
  EXPECT_FALSE(c.accept());
  EXPECT_EQ(messages_->texts, std::vector<std::string>{
                                  "Something is wrong with the inputed values, try again!"});
  EXPECT_EQ(programState().place1.longitude, before.place1.longitude);
  EXPECT_EQ(programState().place1.timeZone, before.place1.timeZone);
  EXPECT_EQ(instant().displayedTime, before.instant.displayedTime);
  EXPECT_EQ(renewals_, 0);
  EXPECT_FALSE(c.acceptAndRecord());
  EXPECT_EQ(orientWrites_, 0);
}

// A number outside the range of its box is refused with a message naming the box, and nothing
// changes: neither the places, nor the displayed instant, nor the orientation file.
TEST_F(PlacesAcceptTest, ValuesBeyondTheEarthAreRefusedNamingTheBox) {
  const struct {
    int place;
    Box box;
    const char* typed;
    const char* message;
  } cases[] = {
      {0, Box::kLongitude, "500", "First Place: the Longitude box must hold a number from -180 to 180 degrees."},
      {0, Box::kLongitude, "-180.001", "First Place: the Longitude box must hold a number from -180 to 180 degrees."},
      {0, Box::kLongitude, "1e400", "First Place: the Longitude box must hold a number from -180 to 180 degrees."},
      {1, Box::kLatitude, "95", "Second Place: the Latitude box must hold a number from -90 to 90 degrees."},
      {0, Box::kLatitude, "-90.5", "First Place: the Latitude box must hold a number from -90 to 90 degrees."},
      {0, Box::kHeight, "-1001", "First Place: the Height box must hold a number from -1000 to 100000 m."},
      {1, Box::kHeight, "100001", "Second Place: the Height box must hold a number from -1000 to 100000 m."},
      {0, Box::kZone, "99", "First Place: the Time difference box must hold a number from -14 to 14 hours."},
      {1, Box::kZone, "-14.5", "Second Place: the Time difference box must hold a number from -14 to 14 hours."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages_->texts.clear();
    PlacesController& controller = loaded();
    controller.typeBox(0, Box::kZone, "3");  // a change that must not happen either
    controller.typeBox(c.place, c.box, c.typed);
    const ProgramState before = programState();
    EXPECT_FALSE(controller.accept());
    EXPECT_FALSE(controller.acceptAndRecord());
    ASSERT_EQ(messages_->texts.size(), 2u);
    EXPECT_EQ(messages_->texts[0], std::string(c.message) +
                                       "\nPlease correct it; nothing has been changed.");
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(programState().place(p).longitude, (p == 0 ? before.place1 : before.place2).longitude);
      EXPECT_EQ(programState().place(p).latitude, (p == 0 ? before.place1 : before.place2).latitude);
      EXPECT_EQ(programState().place(p).height, (p == 0 ? before.place1 : before.place2).height);
      EXPECT_EQ(programState().place(p).timeZone, (p == 0 ? before.place1 : before.place2).timeZone);
    }
    EXPECT_EQ(instant().displayedTime, before.instant.displayedTime);
  }
  EXPECT_EQ(renewals_, 0);
  EXPECT_EQ(orientWrites_, 0);
  // The ends of the ranges are places.
  PlacesController& controller = loaded();
  for (const auto& [box, text] : {std::pair{Box::kLongitude, "-180"}, {Box::kLatitude, "90"},
                                  {Box::kHeight, "100000"}, {Box::kZone, "14"}})
    controller.typeBox(0, box, text);
  EXPECT_TRUE(controller.accept());
  EXPECT_EQ(programState().place1.latitude, 90);
}

// A name no place could bear (a pasted tab, line break, line or paragraph separator, or more
// characters than the box takes, counted as shown) is refused as Append refuses it, and nothing
// changes; a quote is taken.
TEST_F(PlacesAcceptTest, ANameWithAControlCharacterIsRefused) {
  for (const std::string& name : {std::string("Tel\tAviv"), std::string("Tel\nAviv"),
                                  std::string("Tel\u2028Aviv"), std::string("Tel\u2029Aviv"),
                                  std::string(kPlaceNameMaxLength + 1, '\x80')}) {
    SCOPED_TRACE(name.substr(0, 20));
    messages_->texts.clear();
    PlacesController& controller = loaded();
    controller.typeName(1, name);
    const std::string before = programState().place2.name;
    EXPECT_FALSE(controller.acceptAndRecord());
    ASSERT_EQ(messages_->texts.size(), 1u);
    EXPECT_EQ(messages_->texts[0].rfind("A place name cannot hold a control character", 0), 0u)
        << messages_->texts[0];
    EXPECT_EQ(programState().place2.name, before);
  }
  EXPECT_EQ(renewals_, 0);
  EXPECT_EQ(orientWrites_, 0);
  PlacesController& controller = loaded();
  controller.typeName(1, "Tel \"Aviv\"");
  EXPECT_TRUE(controller.accept());
  EXPECT_EQ(programState().place2.name, "Tel \"Aviv\"");
}

TEST_F(PlacesAcceptTest, AcceptAndRecordAndTheLocationsBlock) {
  PlacesController& c = loaded();
  c.chooseEntry(0, 0);  // Tiberias
  c.typeBox(1, Box::kLongitude, "-0.25");
  ASSERT_TRUE(c.acceptAndRecord());
  EXPECT_EQ(orientWrites_, 1);

  programState().script.recordingScript = -1;
  programState().daylightSaving = -1;
  PlacesController recording(services_);
  recording.load();
  ASSERT_TRUE(recording.acceptAndRecord());
  EXPECT_EQ(orientWrites_, 1);  // while recording, the script gets the block instead
  const auto& s = programState().script;
  ASSERT_EQ(s.numScriptLines, 12);
  EXPECT_EQ(std::vector<std::string>(s.scriptLines.begin(), s.scriptLines.begin() + 12),
            (std::vector<std::string>{"[Locations]", "Tiberias", "", " 35.53", " 32.79", "-200",
                                      " 2", "-0.25", " 31.78333", " 762", " 2", "-1"}));
}

TEST_F(PlacesAcceptTest, GpsFixGivesTheZoneFromTheLongitude) {
  std::optional<GpsFixTexts> fix;
  services_.gpsFix = [&] { return fix; };
  bool split = false;
  services_.splitScreenOn = [&] { return split; };
  EXPECT_FALSE(loaded().gpsEnabled(0));  // no fix: both stay disabled

  fix = GpsFixTexts{"31.5", "37.5", "700"};
  loaded();
  EXPECT_TRUE(controller_.gpsEnabled(0));
  EXPECT_FALSE(controller_.gpsEnabled(1));  // split screen off
  EXPECT_FALSE(controller_.secondPlaceEnabled());
  split = true;
  loaded();
  ASSERT_TRUE(controller_.gpsEnabled(1));
  const std::pair<std::string, std::string> zones[] = {
      {"37.5", " 2"}, {"22.5", " 2"}, {"-7.5", " 0"}, {"-172.5", "-12"}};
  for (const auto& [longitude, zone] : zones) {
    fix->longitude = longitude;
    controller_.takeGpsFix(1);
    EXPECT_EQ(controller_.column(1).boxes,
              (std::array<std::string, 4>{longitude, "31.5", "700", zone}));
  }
  EXPECT_EQ(programState().place2.longitude, 35.21667);  // nothing changes before Accept
}

TEST_F(PlacesAcceptTest, ClosingReleasesTheLocationButton) {
  loaded();
  EXPECT_EQ(programState().windows.placesWindowOpen, -1);
  programState().toolbarStates[2] = 1;
  controller_.close();
  EXPECT_EQ(programState().toolbarStates[2], 0);
  EXPECT_EQ(programState().windows.placesWindowOpen, 0);
  EXPECT_EQ(toolbarApplied_, 1);
}

TEST_F(PlacesAcceptTest, TheWindowTakesASavedPlaceForTheSecondPane) {
  test::EnsureQtApplication();
  // The main window's status bar of the second pane, as RenewPlaces fills it.
  std::string secondPaneStatus;
  services_.renewPlaces = [&] { secondPaneStatus = programState().place2.name; };
  PlacesDialog dialog(services_);
  dialog.show();
  EXPECT_FALSE(dialog.mapButton(0)->isEnabled());
  EXPECT_FALSE(dialog.gpsButton(1)->isEnabled());
  QComboBox* names = dialog.nameBox(1);
  ASSERT_EQ(names->count(), 5);
  names->setCurrentIndex(2);
  emit names->activated(2);  // the user picks "Delhi"
  EXPECT_EQ(dialog.box(1, Box::kZone)->text(), "5.5");
  dialog.acceptButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(secondPaneStatus, "Delhi");
  EXPECT_EQ(programState().place2.listIndex, 3);
  EXPECT_EQ(programState().place2.timeZone, 5.5f);
  EXPECT_EQ(programState().place2.latitude, 28.6);
  EXPECT_EQ(programState().windows.placesWindowOpen, 0);
}

// Replaces a box's text by typing, as the user does.
void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// A name typed in the window, then a longitude and latitude, stands for the saved place that
// bears the name (blanks around it aside; the box matches a name whatever its case) at those
// coordinates (compared as numbers, to five decimals); the place reopens with the name in its
// box, and an Accept without typing keeps it.
TEST_F(PlacesAcceptTest, ATypedNameIsTheSavedPlaceOfThatNameAndCoordinates) {
  test::EnsureQtApplication();
  const struct {
    const char *typedName, *longitude, *latitude;
    int position;
    const char* name;
  } cases[] = {
      {"Delhi", "77.2", "28.6", 3, "Delhi"},
      {"  Delhi ", "77.2", "28.6", 3, "Delhi"},
      {"Delhi", "77.20", "28.600001", 3, "Delhi"},
      {"Null Island", "0.5", "-0.5", 4, "Null Island"},  // ".5" and "-.5" in the file
      {"delhi", "77.2", "28.6", 3, "Delhi"},  // the box matches names whatever their case
      {"Delhi", "77.3", "28.6", 0, "Delhi"},
      {"Delhi", "77.2", "30", 0, "Delhi"},
      {"Paris", "2.5", "48.9", 2, "Paris "},  // two names equal but for a blank
      {"Paris", "2.35", "48.85", 5, "Paris"},
      {"Kfar Saba", "34.91", "32.18", 0, "Kfar Saba"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedName);
    {
      PlacesDialog dialog(services_);
      dialog.show();
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      dialog.nameBox(0)->lineEdit()->setFocus();
      Retype(dialog.nameBox(0)->lineEdit(), c.typedName);
      // The keyboard leaves the name box: the name is taken, then the coordinates typed stand.
      dialog.box(0, Box::kLongitude)->setFocus();
      Retype(dialog.box(0, Box::kLongitude), c.longitude);
      Retype(dialog.box(0, Box::kLatitude), c.latitude);
      dialog.acceptButton()->click();
    }
    EXPECT_EQ(programState().place1.listIndex, c.position);
    EXPECT_EQ(programState().place1.name, c.name);
    PlacesDialog reopened(services_);
    EXPECT_EQ(reopened.nameBox(0)->currentText(), c.name);
    EXPECT_EQ(reopened.nameBox(0)->currentIndex(), c.position - 1);
    reopened.acceptButton()->click();
    EXPECT_EQ(programState().place1.listIndex, c.position);
    EXPECT_EQ(programState().place1.name, c.name);
  }
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(PlacesAcceptTest, TheNameBoxDropsControlCharactersAndStopsAtItsLimit) {
  test::EnsureQtApplication();
  PlacesDialog dialog(services_);
  dialog.show();
  QLineEdit* name = dialog.nameBox(0)->lineEdit();
  struct Case {
    QString pasted, kept;
  } cases[] = {
      {"Kfar\nSaba", "KfarSaba"},
      {"Kfar\r\nSaba\t", "KfarSaba"},
      {QString("Kfar") + QChar(0x85) + QChar(0x7F) + "Saba", "KfarSaba"},  // NEL, DEL
      {QString("Kfar") + QChar(0x2028) + QChar(0x2029) + "Saba", "KfarSaba"},  // separators
      {QString(300, 'x'), QString(kPlaceNameMaxLength, 'x')},
  };
  for (const Case& c : cases) {
    name->clear();
    QGuiApplication::clipboard()->setText(c.pasted);
    name->paste();
    EXPECT_EQ(name->text(), c.kept) << c.pasted.toStdString();
  }
  name->clear();
  QGuiApplication::clipboard()->setText("Kfar\nSaba");
  name->paste();
  dialog.acceptButton()->click();
  EXPECT_EQ(programState().place1.name, "KfarSaba");
}

}  // namespace
}  // namespace bq
