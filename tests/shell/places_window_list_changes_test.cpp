// The places window over a place list that changes under it: read again at a demonstration's
// end after a hand edit, or a record renamed by Append's "Same place recorded with different
// name!" answered Yes.
#include <QAbstractItemView>
#include <QPointer>

#include "place_names_fixture.h"

namespace bq::test {
namespace {

constexpr int kKyiv = 201;  // its position in the shipped list
constexpr double kJerusalemLongitude = 35.21667, kJerusalemLatitude = 31.78333;

using PlacesWindowListChangesTest = PlaceNamesAfterRestartTest;

// Two good lines added by hand at the top of the list while the window is open, and a
// demonstration played to its end, which reads the list again: a mouse pick of "Kyiv" takes
// Kyiv's record at its new position, and the other column keeps its record (Jerusalem, at its
// new position) and the height typed there.
TEST_F(PlacesWindowListChangesTest, APickAfterTheListWasReadAgainTakesTheRecordTheRowNames) {
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* height = places->box(1, PlacesController::kHeight);
  height->selectAll();
  QTest::keyClicks(height, "800");

  const std::string list = ReadAll(PathOf(kPlaceListFile));
  std::ofstream(PathOf(kPlaceListFile), std::ios::binary)
      << "\"Aaa One\",1,1,0,0\r\n\"Aaa Two\",2,2,0,0\r\n" << list;
  PlayToItsEnd("mnuDemos3");
  ASSERT_TRUE(places->isVisible());
  EXPECT_EQ(height->text(), "800");
  EXPECT_EQ(places->nameBox(1)->currentText(), "Jerusalem");
  EXPECT_EQ(places->nameBox(1)->itemText(places->nameBox(1)->currentIndex()), "Jerusalem");

  QComboBox* names = places->nameBox(0);
  names->showPopup();
  const QModelIndex row = names->model()->index(names->findText("Kyiv"), 0);
  names->view()->scrollTo(row);
  QTest::mouseClick(names->view()->viewport(), Qt::LeftButton, {},
                    names->view()->visualRect(row).center());
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "30.51667");
  places->acceptRecordButton()->click();

  const PlaceRecord& first = programState().place1;
  EXPECT_EQ(first.name, "Kyiv");
  EXPECT_EQ(first.longitude, 30.51667);
  EXPECT_EQ(first.latitude, 50.43333);
  EXPECT_EQ(first.listIndex, kKyiv + 2);
  EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places", "First Place Name"), "Kyiv");
  EXPECT_EQ(programState().place2.name, "Jerusalem");
  EXPECT_EQ(programState().place2.height, 800);
  EXPECT_EQ(programState().place2.listIndex, kDefaultPlaceListIndex + 2);
}

// "Ky" typed in a name box, which completes it to "Kyiv", and a demonstration played to its
// end, which reads the list again: the box still shows "Kyiv", and Alt+R (Accept & Record)
// takes Kyiv.
TEST_F(PlacesWindowListChangesTest, ANameBeingTypedStaysAsShownWhenTheListIsReadAgain) {
  for (int place : {0, 1}) {
    SCOPED_TRACE("place " + std::to_string(place + 1));
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    places->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
    QLineEdit* name = places->nameBox(place)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Ky");
    ASSERT_EQ(name->text(), "Kyiv");
    PlayToItsEnd("mnuDemos3");
    ASSERT_TRUE(places->isVisible());
    EXPECT_EQ(name->text(), "Kyiv");
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([closing = QPointer<PlacesDialog>(places)] {
      return !closing || !closing->isVisible();  // closed, and perhaps deleted
    }));
    const PlaceRecord& r = programState().place(place);
    EXPECT_EQ(r.name, "Kyiv");
    EXPECT_EQ(r.longitude, 30.51667);
    EXPECT_EQ(r.latitude, 50.43333);
    EXPECT_EQ(r.listIndex, kKyiv);
    EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places",
                         place == 0 ? "First Place Name" : "Second Place Name"),
              "Kyiv");
  }
}

// Both places at Jerusalem; "Yerushalayim" typed for one place at Jerusalem's coordinates and
// appended, "Yes" to "Same place recorded with different name!": the record is renamed, and
// both places bear its new name at its position in every reader, after Accept & Record and a
// restart too, whether the new place is used at once or not.
TEST_F(PlacesWindowListChangesTest, ARecordRenamedByAppendRenamesBothPlacesStandingThere) {
  const struct {
    int place;
    MessageBoxes::Answer useAtOnce;
  } cases[] = {{0, MessageBoxes::Answer::Yes}, {0, MessageBoxes::Answer::No},
               {1, MessageBoxes::Answer::Yes}, {1, MessageBoxes::Answer::No}};
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  for (const auto& c : cases) {
    SCOPED_TRACE("place " + std::to_string(c.place + 1) +
                 (c.useAtOnce == MessageBoxes::Answer::Yes ? ", used at once" : ", not used"));
    Exit();
    std::ofstream(PathOf(kPlaceListFile), std::ios::binary | std::ios::trunc) << shipped;
    std::filesystem::remove(PathOf(kOrientationFile));
    ASSERT_TRUE(StartAgain());
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    QLineEdit* name = places->nameBox(c.place)->lineEdit();
    name->selectAll();
    QTest::keyClicks(name, "Yerushalayim");
    messages->texts.clear();
    messages->answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes, c.useAtOnce};
    places->appendButton(c.place)->click();
    EXPECT_EQ(messages->texts.size(), 3u);
    const std::int32_t renamed = programState().place1.listIndex;
    ASSERT_GT(renamed, 0);
    EXPECT_EQ(programState().placeList.placeListNames[std::size_t(renamed - 1)], "Yerushalayim");
    QTest::qWait(1500);  // the clock's ticks redraw the status bars
    for (int place : {0, 1}) {
      EXPECT_EQ(programState().place(place).listIndex, renamed);
      ExpectPlace(place, "Yerushalayim", renamed);
    }
    places = OpenPlaces();
    ASSERT_TRUE(places);
    places->acceptRecordButton()->click();
    for (int place : {0, 1}) {
      EXPECT_EQ(programState().place(place).longitude, kJerusalemLongitude);
      EXPECT_EQ(programState().place(place).latitude, kJerusalemLatitude);
    }
    ASSERT_TRUE(ExitAndStartAgain());
    for (int place : {0, 1}) ExpectPlace(place, "Yerushalayim", renamed);
  }
}

}  // namespace
}  // namespace bq::test
