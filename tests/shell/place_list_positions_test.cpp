// Every path that reads or sets a place's list position in the wired program: the places
// window's Append, re-sort, Accept and Accept & Record, its name boxes, the name labels' clicks
// during a script, the orientation file and a restart. A place bears its own record's name (the
// one standing at its coordinates, bearing the name recorded with it first), the script's name
// or the name recorded with it, never another record's.
#include <QAbstractItemView>
#include <QMouseEvent>

#include "place_names_fixture.h"

namespace bq::test {
namespace {

constexpr int kJerusalem = kDefaultPlaceListIndex;
constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

class PlaceListPositionsTest : public PlaceNamesAfterRestartTest {
 protected:
  // Types `text` over a box of the places window, as the user does.
  static void TypeOver(QLineEdit* box, const char* text) {
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // Chooses the row named `name` in a name box's drop-down.
  static void Choose(QComboBox* names, const char* name) {
    const int row = names->findText(name);
    ASSERT_GE(row, 0) << name;
    names->setCurrentIndex(row);
    emit names->activated(row);
  }

  // Field `field` (0 azimuth ... 5 list position) of place `place`'s line of the orientation file.
  std::string RecordedField(int place, int field) {
    const QStringList lines = QString::fromStdString(ReadAll(PathOf(kOrientationFile))).split("\r\n");
    return lines[4 + place].split(',')[field].toStdString();
  }

  std::string KeptName(int place) {
    return GetSetting(kProjectSettings, "Recorded Places",
                      place == 0 ? "First Place Name" : "Second Place Name");
  }

  void ClickLabel(int place) {
    QLabel* label = place == 0 ? window->firstPlaceLabel() : window->secondPlaceLabel();
    QTest::mouseClick(label, Qt::LeftButton);
  }
};

// Both places at Jerusalem; in the window Kyiv chosen for the second place but not accepted,
// and "Aaa Audit" (elsewhere) appended for the first, "No" to using it. Closed and reopened,
// Accept & Record, a restart: both places stay at Jerusalem's record, which the new first line
// moved to 174.
TEST_F(PlaceListPositionsTest, AnAppendNotTakenLeavesThePlacesTheirOwnRecords) {
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  Choose(places->nameBox(1), "Kyiv");
  TypeOver(places->nameBox(0)->lineEdit(), "Aaa Audit");
  const char* boxes[] = {"10", "10", "0", "1"};
  for (int b = 0; b < 4; ++b) TypeOver(places->box(0, PlacesController::Box(b)), boxes[b]);
  messages->answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No};
  places->appendButton(0)->click();
  ASSERT_EQ(programState().placeList.placeListNames[0], "Aaa Audit");
  EXPECT_EQ(places->nameBox(0)->currentText(), "Aaa Audit");  // the row the window shows
  EXPECT_EQ(places->nameBox(1)->currentText(), "Kyiv");
  places->close();

  ExpectPlace(0, "Jerusalem", kJerusalem + 1);
  ExpectPlace(1, "Jerusalem", kJerusalem + 1);
  for (int place : {0, 1}) {
    ClickLabel(place);
    ExpectPlace(place, "Jerusalem", kJerusalem + 1);
  }
  places = OpenPlaces();
  ASSERT_TRUE(places);
  places->acceptRecordButton()->click();
  for (int place : {0, 1}) {
    EXPECT_EQ(KeptName(place), "Jerusalem");
    EXPECT_EQ(RecordedField(place, 5), std::to_string(kJerusalem + 1));
  }
  ASSERT_TRUE(ExitAndStartAgain());
  ExpectPlace(0, "Jerusalem", kJerusalem + 1);
  ExpectPlace(1, "Jerusalem", kJerusalem + 1);
}

// While a script's "[Locations]" shows "Tokyo Bay", where no record stands, and "Old City" at
// Jerusalem's coordinates, a click on the first label leaves the script's name, one on the
// second shows Jerusalem's record.
TEST_F(PlaceListPositionsTest, ANameLabelClickShowsOnlyTheRecordStandingAtThePlace) {
  UseScrolling(false);
  ASSERT_EQ(LoadScriptFile(WriteLines(
                "tokyo.sci", {"BrellQuarnet Script File", "[Locations]", "Tokyo Bay", "Old City",
                              " 139.8", " 35.6", " 0", " 9", " 35.21667", " 31.78333",
                              " 762", " 2", " 0", "[Comments]", " 0", "hold", kClosing})),
            0);
  Run("mnuRunScript_Click");
  ASSERT_TRUE(WaitUntil([this] { return !window->list(1)->isHidden(); }));
  ASSERT_EQ(window->firstPlaceLabel()->text(), "Tokyo Bay");
  ClickLabel(0);
  ClickLabel(1);
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Tokyo Bay");
  EXPECT_EQ(window->secondPlaceLabel()->text(), "Jerusalem");
  emit window->list(1)->doubleClicked(window->list(1)->model()->index(0, 0));
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  ExpectPlace(0, "Jerusalem", kJerusalem);
}

// "Yerushalayim" added by hand after "Jerusalem", at the same coordinates, and recorded as the
// first place: lines added or removed before them never swap the two places' names.
TEST_F(PlaceListPositionsTest, TwoRecordsAtOnePlaceKeepTheirOwnNames) {
  Exit();
  std::vector<std::string> shipped = ListLines(ReadAll(PathOf(kPlaceListFile)));
  shipped.insert(shipped.begin() + kJerusalem, "\"Yerushalayim\",35.21667,31.78333,754,2");
  std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(shipped);
  ASSERT_TRUE(StartAgain());
  RecordFirstPlaceFromList(kJerusalem + 1);
  ExpectPlace(0, "Yerushalayim", kJerusalem + 1);
  ExpectPlace(1, "Jerusalem", kJerusalem);

  const struct {
    const char* what;
    int line;    // from 1: added before it, or removed
    int change;  // +1 added, -1 removed
  } cases[] = {{"a line added before them", 151, +1}, {"a line removed before them", 150, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> list = shipped;
    if (c.change > 0)
      list.insert(list.begin() + c.line - 1, "\"Haifa\",34.98333,32.81667,0,2");
    else
      list.erase(list.begin() + c.line - 1);
    Exit();
    std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(list);
    ASSERT_TRUE(StartAgain());
    ExpectPlace(0, "Yerushalayim", kJerusalem + 1 + c.change);
    ExpectPlace(1, "Jerusalem", kJerusalem + c.change);
  }
}

// A record without a name added by hand at Jerusalem's coordinates, before Jerusalem: a first
// start, with no name kept, shows Jerusalem at both places, the record nearest their position.
TEST_F(PlaceListPositionsTest, ARecordWithoutANameIsNoNameKeptWithAPlace) {
  Exit();
  const std::vector<std::string> shipped = ListLines(ReadAll(PathOf(kPlaceListFile)));
  ASSERT_FALSE(std::filesystem::exists(PathOf(kOrientationFile))) << "nothing recorded yet";
  ASSERT_EQ(KeptName(0), "");
  for (const int line : {1, 100}) {
    SCOPED_TRACE(line);
    std::vector<std::string> list = shipped;
    list.insert(list.begin() + line - 1, "\"\",35.21667,31.78333,762,2");
    std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(list);
    ASSERT_TRUE(StartAgain());
    ExpectPlace(0, "Jerusalem", kJerusalem + 1);
    ExpectPlace(1, "Jerusalem", kJerusalem + 1);
    Exit();
  }
}

// The first place's latitude changed in the window: it is no longer the record's place, at
// Accept & Record, after a restart and after another Accept alike; it keeps the typed name.
TEST_F(PlaceListPositionsTest, ALatitudeChangedInTheWindowLeavesTheRecordAtEveryStep) {
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  TypeOver(places->box(0, PlacesController::kLatitude), "31.9");
  places->acceptRecordButton()->click();
  ExpectPlace(0, "Jerusalem", 0);
  EXPECT_EQ(RecordedField(0, 5), "0");
  ASSERT_TRUE(ExitAndStartAgain());
  ExpectPlace(0, "Jerusalem", 0);
  EXPECT_EQ(programState().place1.latitude, 31.9);
  places = OpenPlaces();
  ASSERT_TRUE(places);
  places->acceptButton()->click();
  ExpectPlace(0, "Jerusalem", 0);
  ExpectPlace(1, "Jerusalem", kJerusalem);
}

// A longitude typed and accepted beside the list's name; the name's drop-down opened and closed
// with Escape, the keyboard moved to Accept & Record, the window cancelled: reopened, it still
// shows the typed longitude, and Accept & Record records it.
TEST_F(PlaceListPositionsTest, ADropDownClosedWithoutAChoiceChangesNothing) {
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  TypeOver(places->box(0, PlacesController::kLongitude), "35.3");
  places->acceptButton()->click();
  ASSERT_EQ(programState().place1.longitude, 35.3);

  places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* longitude = places->box(0, PlacesController::kLongitude);
  EXPECT_EQ(longitude->text(), "35.3");
  QComboBox* names = places->nameBox(0);
  places->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(places));
  names->setFocus();
  ASSERT_TRUE(names->lineEdit()->hasFocus());
  names->showPopup();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(longitude->text(), "35.3");
  names->setFocus();
  places->acceptRecordButton()->setFocus();
  EXPECT_EQ(longitude->text(), "35.3");
  QTest::keyClick(places, Qt::Key_Escape);
  ASSERT_FALSE(places->isVisible());

  places = OpenPlaces();
  ASSERT_TRUE(places);
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "35.3");
  places->acceptRecordButton()->click();
  EXPECT_EQ(RecordedField(0, 1), "35.3");
  EXPECT_EQ(RecordedField(0, 5), "0");
  EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places", "First Place Longitude"), "35.3");
  ExpectPlace(0, "Jerusalem", 0);
}

// An orientation file's list position beyond the list is reported only where no record stands
// at the place's coordinates.
TEST_F(PlaceListPositionsTest, APositionBeyondTheListIsReportedOnlyWhereNoRecordStandsThere) {
  RecordFirstPlaceFromList(kJerusalem);
  const std::string recorded = ReadAll(PathOf(kOrientationFile));
  const struct {
    const char* what;
    const char* longitude;
    bool reported;
    std::string name;
    int position;
  } cases[] = {{"Jerusalem's record stands there", "35.21667", false, "Jerusalem", kJerusalem},
               {"no record stands there", "34.78", true, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Exit();
    QStringList lines = QString::fromStdString(recorded).split("\r\n");
    QStringList fields = lines[4].split(',');
    fields[1] = c.longitude;
    fields[5] = "999";
    lines[4] = fields.join(',');
    std::ofstream(ProgramFile(kOrientationFile), std::ios::binary)
        << lines.join("\r\n").toStdString();
    messages->texts.clear();
    ASSERT_TRUE(StartAgain());
    EXPECT_EQ(std::count_if(messages->texts.begin(), messages->texts.end(),
                            [](const std::string& text) {
                              return text.starts_with("Error 9 (Subscript out of range)");
                            }),
              c.reported ? 1 : 0);
    ExpectPlace(0, c.name, c.position);
  }
}

}  // namespace
}  // namespace bq::test
