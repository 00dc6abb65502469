// The places window's name boxes as a user works them, with key and mouse events sent to the
// widget that has the keyboard: a name typed or completed and confirmed chooses its record, a
// name no record bears stands at the typed coordinates, coordinates typed or picked after a
// choice stand, and a drop-down closed without a choice changes nothing. Whatever the window
// showed is what the places in force, their pane labels and status bars, and after Accept &
// Record the orientation file and the settings hold.
#include <QAbstractItemView>
#include <functional>

#include "orrery_map/map_window.h"
#include "place_names_fixture.h"

namespace bq::test {
namespace {

constexpr int kJerusalem = kDefaultPlaceListIndex;
constexpr int kKyiv = 201;  // its position in the shipped list
constexpr double kKyivLongitude = 30.51667, kKyivLatitude = 50.43333;
constexpr double kJerusalemLongitude = 35.21667, kJerusalemLatitude = 31.78333;

struct Expected {
  std::string name;
  double longitude = 0, latitude = 0;
  int listIndex = 0;
};

class PlacesNameBoxTest : public PlaceNamesAfterRestartTest {
 public:  // the table's steps reach it
  // Where the keyboard is: an open drop-down takes the keys.
  static QWidget* Focus() {
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
  }
  static void Type(const char* text) { QTest::keyClicks(Focus(), text); }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // The places window from the Location menu, active, the keyboard in `box` by a click, its
  // text selected.
  PlacesDialog* OpenWithKeyboardIn(const std::function<QWidget*(PlacesDialog*)>& box) {
    PlacesDialog* places = OpenPlaces();
    if (!places) return nullptr;
    places->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(places));
    Click(box(places));
    Press(Qt::Key_A, Qt::ControlModifier);
    return places;
  }
  PlacesDialog* OpenAtName(int place) {
    return OpenWithKeyboardIn([place](PlacesDialog* w) { return w->nameBox(place)->lineEdit(); });
  }
  PlacesDialog* OpenAtLongitude(int place) {
    return OpenWithKeyboardIn([place](PlacesDialog* w) {
      return w->box(place, PlacesController::kLongitude);
    });
  }

  // The place as the state, its pane's label and its status bar hold it; a list position names
  // the record standing at its coordinates, under its name.
  void ExpectInForce(int place, const Expected& e) {
    const PlaceRecord& r = programState().place(place);
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.longitude, e.longitude);
    EXPECT_EQ(r.latitude, e.latitude);
    EXPECT_EQ(r.listIndex, e.listIndex);
    const QLabel* label = place == 0 ? window->firstPlaceLabel() : window->secondPlaceLabel();
    EXPECT_EQ(label->text().toStdString(), e.name);
    EXPECT_EQ(window->statusBarNumber(place == 0 ? 2 : 3)->panelText(8).toStdString(), e.name);
    const PlaceList& list = programState().placeList;
    if (r.listIndex > 0 && r.listIndex <= list.placeListLast + 1) {
      const auto entry = std::size_t(r.listIndex - 1);
      EXPECT_EQ(list.placeListNames[entry], r.name);
      EXPECT_EQ(list.placeListCoords[entry][0], r.longitude);
      EXPECT_EQ(list.placeListCoords[entry][1], r.latitude);
    }
  }

  // The place as Accept & Record left it in the orientation file and the settings.
  void ExpectRecorded(int place, const Expected& e) {
    const QStringList lines =
        QString::fromStdString(ReadAll(PathOf(kOrientationFile))).split("\r\n");
    const QStringList fields = lines[4 + place].split(',');
    EXPECT_EQ(fields[1].toDouble(), e.longitude);
    EXPECT_EQ(fields[2].toDouble(), e.latitude);
    EXPECT_EQ(fields[5].toInt(), e.listIndex);
    const char* prefix = place == 0 ? "First Place " : "Second Place ";
    EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places", std::string(prefix) + "Name"), e.name);
    EXPECT_EQ(std::stod(GetSetting(kProjectSettings, "Recorded Places",
                                   std::string(prefix) + "Longitude")),
              e.longitude);
  }

  // Both places back at Jerusalem's record, recorded.
  void BackToJerusalem() {
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    for (int place : {0, 1}) {
      const int row = places->nameBox(place)->findText("Jerusalem");
      places->nameBox(place)->setCurrentIndex(row);
      emit places->nameBox(place)->activated(row);
    }
    places->acceptRecordButton()->click();
    ExpectInForce(0, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
    ExpectInForce(1, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
  }

  // What the place's name box showed each time a question or message came up.
  std::vector<std::string> nameShownAtMessages;
  void WatchNameBox(PlacesDialog* places, int place) {
    messages->whileShown = [this, places, place](const std::string&) {
      nameShownAtMessages.push_back(places->nameBox(place)->currentText().toStdString());
    };
  }
};

// One way of working the window, then what the place holds.
struct Case {
  std::string what;
  std::function<void(PlacesNameBoxTest&, PlacesDialog*, int place)> act;
  Expected expected;
  bool recorded = false;  // ended by Accept & Record
};

// The row `steps` rows below the current one of a name box's list, as the arrow keys reach it.
Expected ListEntryBelowJerusalem(int steps) {
  const PlaceList& list = programState().placeList;
  const auto entry = std::size_t(kJerusalem - 1 + steps);
  return {list.placeListNames[entry], list.placeListCoords[entry][0],
          list.placeListCoords[entry][1], kJerusalem + steps};
}

TEST_F(PlacesNameBoxTest, WhatTheWindowShowsIsWhatThePlaceTakes) {
  using T = PlacesNameBoxTest;
  const Expected kyiv{"Kyiv", kKyivLongitude, kKyivLatitude, kKyiv};
  const auto clickAccept = [](PlacesDialog* w) { Click(w->acceptButton()); };
  const auto clickRecord = [](PlacesDialog* w) { Click(w->acceptRecordButton()); };
  // Each way of confirming a name, after the full name and after first letters the box
  // completes.
  const std::vector<Case> confirmations = {
      {"Enter (the first takes a completion, the next accepts)",
       [](T&, PlacesDialog* w, int place) {
         Press(Qt::Key_Return);
         EXPECT_EQ(w->box(place, PlacesController::kLongitude)->text().toDouble(), kKyivLongitude);
         if (w->isVisible()) Press(Qt::Key_Return);
       },
       {}},
      {"Tab, Accept",
       [&](T&, PlacesDialog* w, int) {
         Press(Qt::Key_Tab);
         clickAccept(w);
       },
       {}},
      {"click on Accept", [&](T&, PlacesDialog* w, int) { clickAccept(w); }, {}},
      {"click on Accept & Record", [&](T&, PlacesDialog* w, int) { clickRecord(w); }, {}, true},
      {"click on Append, then Accept & Record",
       [&](T& t, PlacesDialog* w, int place) {
         const std::string list = ReadAll(PathOf(kPlaceListFile));
         t.WatchNameBox(w, place);
         Click(w->appendButton(place));
         EXPECT_EQ(t.nameShownAtMessages, (std::vector<std::string>{"Kyiv", "Kyiv"}));
         EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), list);
         EXPECT_TRUE(w->isVisible());
         clickRecord(w);
       },
       {}, true},
  };
  std::vector<Case> cases;
  for (const char* typed : {"Kyiv", "Ky"}) {
    for (const Case& confirmation : confirmations) {
      cases.push_back({std::string(typed) + " typed, " + confirmation.what,
                       [typed, act = confirmation.act](T& t, PlacesDialog* w, int place) {
                         Type(typed);
                         EXPECT_EQ(w->nameBox(place)->currentText(), "Kyiv");
                         act(t, w, place);
                       },
                       kyiv, confirmation.recorded});
    }
  }
  cases.insert(cases.end(), {
      {"a name no record bears, Tab, coordinates typed",
       [&](T&, PlacesDialog* w, int) {
         Type("Probe Hill");
         Press(Qt::Key_Tab);
         Press(Qt::Key_A, Qt::ControlModifier);
         Type("10.5");
         Press(Qt::Key_Tab);
         Press(Qt::Key_A, Qt::ControlModifier);
         Type("20.25");
         clickRecord(w);
       },
       {"Probe Hill", 10.5, 20.25, 0}, true},
      {"a record's name, Tab, its longitude typed over",
       [&](T&, PlacesDialog* w, int) {
         Type("Kyiv");
         Press(Qt::Key_Tab);
         Press(Qt::Key_A, Qt::ControlModifier);
         Type("30.6");
         clickRecord(w);
       },
       {"Kyiv", 30.6, kKyivLatitude, 0}, true},
      {"mouse pick in the open list",
       [&](T&, PlacesDialog* w, int place) {
         QComboBox* names = w->nameBox(place);
         Click(names);  // the arrow's side of the box opens the list
         if (!names->view()->isVisible()) names->showPopup();
         const QModelIndex row = names->model()->index(names->findText("Kyiv"), 0);
         names->view()->scrollTo(row);
         QTest::mouseClick(names->view()->viewport(), Qt::LeftButton, {},
                           names->view()->visualRect(row).center());
         clickAccept(w);
       },
       kyiv},
      {"keys in the open list",
       [&](T&, PlacesDialog* w, int place) {
         QComboBox* names = w->nameBox(place);
         Press(Qt::Key_Down, Qt::AltModifier);
         EXPECT_TRUE(names->view()->isVisible());
         for (int row = names->currentIndex(); row < names->findText("Kyiv"); ++row)
           Press(Qt::Key_Down);
         Press(Qt::Key_Return);
         EXPECT_FALSE(names->view()->isVisible());
         clickAccept(w);
       },
       kyiv},
  });
  for (int place : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      PlacesDialog* places = OpenAtName(place);
      ASSERT_TRUE(places);
      nameShownAtMessages.clear();
      c.act(*this, places, place);
      messages->whileShown = nullptr;
      EXPECT_FALSE(places->isVisible());
      ExpectInForce(place, c.expected);
      ExpectInForce(1 - place, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
      if (c.recorded) ExpectRecorded(place, c.expected);
      BackToJerusalem();
    }
  }
}

// The name left as the list gave it while the coordinates change (typed, or picked on the map),
// an arrow key on the closed box, and a drop-down closed with no choice.
TEST_F(PlacesNameBoxTest, ANameLeftAsItIsKeepsTheCoordinatesTheUserGave) {
  using T = PlacesNameBoxTest;
  const Expected typed{"Jerusalem", 35.3, kJerusalemLatitude, 0};
  const auto typeLongitudeThen = [](std::function<void(PlacesDialog*, QComboBox*)> close) {
    return [close](T&, PlacesDialog* w, int place) {
      Type("35.3");
      QComboBox* names = w->nameBox(place);
      Click(names->lineEdit());
      close(w, names);
      EXPECT_EQ(w->box(place, PlacesController::kLongitude)->text(), "35.3");
      Click(w->acceptRecordButton());
    };
  };
  const std::vector<Case> cases = {
      {"longitude typed",
       [](T&, PlacesDialog* w, int) {
         Type("35.3");
         Click(w->acceptButton());
       },
       typed},
      {"drop-down closed with Escape", typeLongitudeThen([](PlacesDialog*, QComboBox* names) {
         names->showPopup();
         Press(Qt::Key_Escape);
       }),
       typed, true},
      {"drop-down closed by a click outside", typeLongitudeThen([](PlacesDialog* w, QComboBox* names) {
         names->showPopup();
         QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, {}, QPoint(-5, -5));
         EXPECT_FALSE(names->view()->isVisible());
         Click(w->box(0, PlacesController::kHeight));
       }),
       typed, true},
      {"drop-down closed with Tab", typeLongitudeThen([](PlacesDialog*, QComboBox* names) {
         names->showPopup();
         Press(Qt::Key_Tab);
         if (names->view()->isVisible()) Press(Qt::Key_Escape);
         Press(Qt::Key_Tab);
       }),
       typed, true},
      {"longitude and latitude picked on the map",
       [](T&, PlacesDialog* w, int place) {
         Click(w->mapButton(place));
         auto* map = qobject_cast<MapWindow*>(FindLoadedWindow("BrellMapfm"));
         ASSERT_TRUE(map);
         // The map's own boxes, as typed there, then Enter.
         for (const auto& [box, text] : {std::pair{"Text2", "-20"}, std::pair{"Text1", "40"}}) {
           auto* edit = map->findChild<QLineEdit*>(box);
           edit->selectAll();
           QTest::keyClicks(edit, text);
         }
         QTest::keyClick(map->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         ASSERT_FALSE(FindLoadedWindow("BrellMapfm") && FindLoadedWindow("BrellMapfm")->isVisible());
         w->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(w));
         Click(w->acceptRecordButton());
       },
       {"Jerusalem", 40, -20, 0}, true},
  };
  for (int place : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      PlacesDialog* places = OpenAtLongitude(place);
      ASSERT_TRUE(places);
      c.act(*this, places, place);
      EXPECT_FALSE(places->isVisible());
      ExpectInForce(place, c.expected);
      if (c.recorded) ExpectRecorded(place, c.expected);
      BackToJerusalem();
    }
    SCOPED_TRACE("arrow key on the closed box, place " + std::to_string(place + 1));
    PlacesDialog* places = OpenAtName(place);
    ASSERT_TRUE(places);
    Press(Qt::Key_Down);
    Click(places->acceptButton());
    ExpectInForce(place, ListEntryBelowJerusalem(1));
    BackToJerusalem();
  }
}

// Opened while a script's "[Locations]" is in force, the window shows the script's names at
// the script's coordinates, whatever record stands there or at the places' former positions.
TEST_F(PlacesNameBoxTest, OpenedDuringAScriptItShowsTheScriptsPlaces) {
  UseScrolling(false);
  ASSERT_EQ(LoadScriptFile(WriteLines(
                "tokyo.sci", {"BrellQuarnet Script File", "[Locations]", "Tokyo Bay", "Old City",
                              " 139.8", " 35.6", " 0", " 9", " 35.21667", " 31.78333", " 762",
                              " 2", " 0", "[Comments]", " 0", "hold",
                              "(You can close this window by double clicking on a text line.)"})),
            0);
  Run("mnuRunScript_Click");
  ASSERT_TRUE(WaitUntil([this] { return !window->list(1)->isHidden(); }));
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  const char* expected[2][3] = {{"Tokyo Bay", "139.8", "35.6"}, {"Old City", "35.21667", "31.78333"}};
  for (int place : {0, 1}) {
    EXPECT_EQ(places->nameBox(place)->currentText(), expected[place][0]);
    EXPECT_EQ(places->box(place, PlacesController::kLongitude)->text(), expected[place][1]);
    EXPECT_EQ(places->box(place, PlacesController::kLatitude)->text(), expected[place][2]);
  }
  places->close();
  emit window->list(1)->doubleClicked(window->list(1)->model()->index(0, 0));
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
}

}  // namespace
}  // namespace bq::test
