// The places window's name boxes as a user works them, with key and mouse events sent to the
// widget that has the keyboard: a name typed or completed and confirmed chooses its record, a
// name no record bears stands at the typed coordinates, coordinates typed or picked after a
// choice stand, and a drop-down closed without a choice, the name a column bears confirmed
// again, or an Append in the other column changes nothing the user gave. Whatever the window
// showed is what the places in force, their pane labels and status bars, and after Accept &
// Record the orientation file and the settings hold.
#include <QAbstractItemView>
#include <QPointer>
#include <fstream>
#include <functional>
#include <optional>

#include "orrery_map/map_window.h"
#include "place_names_fixture.h"

namespace bq::test {
namespace {

constexpr int kJerusalem = kDefaultPlaceListIndex;
constexpr int kKyiv = 201;  // its position in the shipped list
constexpr int kTellCity = 375, kBerlin = 46;
constexpr double kBerlinLongitude = 13.36667, kBerlinLatitude = 52.5;
constexpr double kKyivLongitude = 30.51667, kKyivLatitude = 50.43333;
constexpr double kJerusalemLongitude = 35.21667, kJerusalemLatitude = 31.78333;

struct Expected {
  std::string name;
  double longitude = 0, latitude = 0;
  int listIndex = 0;
  std::optional<double> height = {}, zone = {};  // checked where given
};

class PlacesNameBoxTest : public PlaceNamesAfterRestartTest {
 public:  // the table's steps reach it
  // Where the keyboard is: an open drop-down takes the keys.
  static QWidget* Focus() {
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
  }
  // Each character as a key giving it, those beyond Latin-1 (an ideographic space) too.
  static void Type(const QString& text) {
    QWidget* focus = Focus();
    for (const QChar c : text) {
      if (c.unicode() < 0x100)
        QTest::keyClick(focus, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // An access key shared by several buttons moves the keyboard from one to the next: pressed
  // until `button` has it.
  static void PressAccessKeyUntil(Qt::Key key, QWidget* button) {
    for (int press = 0; press < 4 && !button->hasFocus(); ++press) Press(key, Qt::AltModifier);
    EXPECT_TRUE(button->hasFocus());
  }
  // A button's own access key clicks it as it shows pressed: the window closes a moment later.
  static void PressAccessKeyAndWaitForClose(Qt::Key key, PlacesDialog* places) {
    Press(key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([closing = QPointer<PlacesDialog>(places)] {
      return !closing || !closing->isVisible();  // closed, and perhaps deleted
    }));
  }
  // The keyboard in the name box, its text selected.
  static void ToNameBox(PlacesDialog* places, int place) {
    Click(places->nameBox(place)->lineEdit());
    Press(Qt::Key_A, Qt::ControlModifier);
  }

  // Longitude and latitude typed over the column's boxes (from a click in the longitude box),
  // then `name` over the name box's text.
  static void TypeCoordinatesAndName(PlacesDialog* places, int place, const char* longitude,
                                     const char* latitude, const QString& name) {
    Click(places->box(place, PlacesController::kLongitude));
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(longitude);
    Press(Qt::Key_Tab);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(latitude);
    ToNameBox(places, place);
    Type(name);
  }

  // The program run again over the place list `text`.
  bool StartAgainWithList(const std::string& text) {
    Exit();
    std::ofstream(PathOf(kPlaceListFile), std::ios::binary | std::ios::trunc) << text;
    return StartAgain();
  }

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

  // The map from the column's Map button, longitude 40 and latitude -20 typed in its own boxes,
  // then Enter: the map closes and the places window is active again.
  static void PickOnMap(PlacesDialog* places, int place) {
    Click(places->mapButton(place));
    auto* map = qobject_cast<MapWindow*>(FindLoadedWindow("BrellMapfm"));
    ASSERT_TRUE(map);
    for (const auto& [box, text] : {std::pair{"Text2", "-20"}, std::pair{"Text1", "40"}}) {
      auto* edit = map->findChild<QLineEdit*>(box);
      edit->selectAll();
      QTest::keyClicks(edit, text);
    }
    QTest::keyClick(map->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FindLoadedWindow("BrellMapfm") && FindLoadedWindow("BrellMapfm")->isVisible());
    places->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
  }

  // The place as the state, its pane's label and its status bar hold it; a list position names
  // the record standing at its coordinates, under its name.
  void ExpectInForce(int place, const Expected& e) {
    const PlaceRecord& r = programState().place(place);
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.longitude, e.longitude);
    EXPECT_EQ(r.latitude, e.latitude);
    EXPECT_EQ(r.listIndex, e.listIndex);
    if (e.height) {
      EXPECT_EQ(r.height, *e.height);
    }
    if (e.zone) {
      EXPECT_EQ(r.timeZone, *e.zone);
    }
    const QLabel* label = place == 0 ? window->firstPlaceLabel() : window->secondPlaceLabel();
    EXPECT_EQ(label->text().toStdString(), e.name);
    EXPECT_EQ(window->statusBarNumber(place == 0 ? 2 : 3)->panelText(8).toStdString(), e.name);
    const PlaceList& list = programState().placeList;
    if (r.listIndex > 0 && r.listIndex <= list.placeListLast + 1) {
      const auto entry = std::size_t(r.listIndex - 1);
      EXPECT_EQ(list.placeListNames[entry], r.name);
      EXPECT_TRUE(SameCoordinates(list.placeListCoords[entry][0], list.placeListCoords[entry][1],
                                  r.longitude, r.latitude));
    }
  }

  // What the column's boxes show: the name, and the numbers read from the number boxes.
  static void ExpectShown(PlacesDialog* places, int place, const Expected& e) {
    EXPECT_EQ(places->nameBox(place)->currentText().toStdString(), e.name);
    const auto shown = [places, place](PlacesController::Box box) {
      return places->box(place, box)->text().toDouble();
    };
    EXPECT_EQ(shown(PlacesController::kLongitude), e.longitude);
    EXPECT_EQ(shown(PlacesController::kLatitude), e.latitude);
    if (e.height) {
      EXPECT_EQ(shown(PlacesController::kHeight), *e.height);
    }
    if (e.zone) {
      EXPECT_EQ(shown(PlacesController::kZone), *e.zone);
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
    if (e.height) {
      EXPECT_EQ(fields[3].toDouble(), *e.height);
    }
    if (e.zone) {
      EXPECT_EQ(fields[4].toDouble(), *e.zone);
    }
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
  std::string appended = {};  // the line Append added to the place list, in its sorted place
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
      {"Alt+R (Accept & Record)",
       [](T&, PlacesDialog* w, int) { PressAccessKeyAndWaitForClose(Qt::Key_R, w); }, {}, true},
      {"Alt+A until Accept has the keyboard, Space",
       [](T&, PlacesDialog* w, int) {
         PressAccessKeyUntil(Qt::Key_A, w->acceptButton());
         Press(Qt::Key_Space);
       },
       {}},
      {"Append by its access key, then Alt+R",
       [&](T& t, PlacesDialog* w, int place) {
         const std::string list = ReadAll(PathOf(kPlaceListFile));
         t.WatchNameBox(w, place);
         if (place == 0) {  // "&Append" shares its key with "&Accept" and "M&ap"
           PressAccessKeyUntil(Qt::Key_A, w->appendButton(0));
           Press(Qt::Key_Space);
         } else {
           // A key of its own: the keyboard stays in the name box, and Append confirms the
           // name itself. Out of the topmost band after the first, it does so again.
           for (const std::size_t messagesThen : {2u, 4u}) {
             ASSERT_TRUE(QTest::qWaitForWindowActive(w));
             ToNameBox(w, place);
             Type("Ky");
             Press(Qt::Key_P, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitFor(
                 [&t, messagesThen] { return t.nameShownAtMessages.size() == messagesThen; }));
           }
         }
         EXPECT_EQ(t.nameShownAtMessages,
                   std::vector<std::string>(place == 0 ? 2 : 4, "Kyiv"));
         EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), list);
         ASSERT_TRUE(QTest::qWaitForWindowActive(w));
         PressAccessKeyAndWaitForClose(Qt::Key_R, w);
       },
       {}, true},
  };
  std::vector<Case> cases;
  // Blanks typed around the name do not count, whatever space they are: a no-break space (a
  // name pasted from a web page) or an ideographic one.
  for (const char* typed : {"Kyiv", "Ky", " Kyiv ", "Kyiv ", "Kyiv\u00A0", "\u3000Kyiv\u3000"}) {
    for (const Case& confirmation : confirmations) {
      cases.push_back({"\"" + std::string(typed) + "\" typed, " + confirmation.what,
                       [typed, act = confirmation.act](T& t, PlacesDialog* w, int place) {
                         Type(typed);
                         EXPECT_EQ(w->nameBox(place)->currentText().toStdString(),
                                   std::string(typed) == "Ky" ? "Kyiv" : typed);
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
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  for (int place : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      const QPointer<PlacesDialog> places = OpenAtName(place);
      ASSERT_TRUE(places);
      nameShownAtMessages.clear();
      c.act(*this, places, place);
      messages->whileShown = nullptr;
      EXPECT_TRUE(!places || !places->isVisible());
      ExpectInForce(place, c.expected);
      ExpectInForce(1 - place, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
      if (c.recorded) ExpectRecorded(place, c.expected);
      EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), shipped);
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
         PickOnMap(w, place);
         Click(w->acceptRecordButton());
       },
       {"Jerusalem", 40, -20, 0}, true},
  };
  for (int place : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      const QPointer<PlacesDialog> places = OpenAtLongitude(place);
      ASSERT_TRUE(places);
      c.act(*this, places, place);
      EXPECT_TRUE(!places || !places->isVisible());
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

// Coordinates typed or picked on the map in a column, then a name typed and confirmed: the
// coordinates stay and the name stands at them, a record's only where a record bearing the name
// (whatever its case) stands there, which is then taken whole but for what the user typed;
// Append takes the name and coordinates shown, so a name that differs from a record's only in
// case is appended.
TEST_F(PlacesNameBoxTest, CoordinatesGivenBeforeANameStayWithIt) {
  using T = PlacesNameBoxTest;
  // `longitude` and `latitude` typed, then `name` in the name box.
  const auto typed = [](const char* longitude, const char* latitude, const char* name) {
    return [=](PlacesDialog* w, int place) {
      TypeCoordinatesAndName(w, place, longitude, latitude, name);
    };
  };
  const auto longitudeShown = [](PlacesDialog* w, int place) {
    return w->box(place, PlacesController::kLongitude)->text().toStdString();
  };
  const Expected parisTyped{"paris", 5.5, 6.5, 0}, ParisTyped{"Paris", 5.5, 6.5, 0};
  const std::vector<Case> cases = {
      {"5.5, 6.5, \"paris\", Tab, Accept & Record",
       [&](T&, PlacesDialog* w, int place) {
         typed("5.5", "6.5", "paris")(w, place);
         Press(Qt::Key_Tab);
         EXPECT_EQ(w->nameBox(place)->currentText(), "paris");
         EXPECT_EQ(longitudeShown(w, place), "5.5");
         Click(w->acceptRecordButton());
       },
       parisTyped, true},
      {"5.5, 6.5, \"Paris\", Enter, Enter",
       [&](T&, PlacesDialog* w, int place) {
         typed("5.5", "6.5", "Paris")(w, place);
         Press(Qt::Key_Return);
         EXPECT_EQ(longitudeShown(w, place), "5.5");
         if (w->isVisible()) Press(Qt::Key_Return);
       },
       ParisTyped},
      {"5.5, 6.5, \" paris \", Alt+R",
       [&](T&, PlacesDialog* w, int place) {
         typed("5.5", "6.5", " paris ")(w, place);
         PressAccessKeyAndWaitForClose(Qt::Key_R, w);
       },
       parisTyped, true},
      {"5.5, 6.5, \"Paris\", Append refused, Accept & Record",
       [&](T& t, PlacesDialog* w, int place) {
         typed("5.5", "6.5", "Paris")(w, place);
         t.WatchNameBox(w, place);
         Click(w->appendButton(place));
         EXPECT_EQ(t.nameShownAtMessages, (std::vector<std::string>{"Paris", "Paris"}));
         ASSERT_EQ(messages->texts.size(), 2u);
         EXPECT_EQ(messages->texts[1].rfind("Place with same name already recorded!", 0), 0u);
         EXPECT_EQ(longitudeShown(w, place), "5.5");
         Click(w->acceptRecordButton());
       },
       ParisTyped, true},
      {"5.5, 6.5, \"paris \", Append, used at once",
       [&](T&, PlacesDialog* w, int place) {
         typed("5.5", "6.5", "paris ")(w, place);
         Click(w->appendButton(place));
       },
       {"paris", 5.5, 6.5, 297}, true, "\"paris\",5.5,6.5,762,2"},
      {"5.5, 6.5, \"paris\" between an ideographic and a no-break space, Append, used at once",
       [&](T&, PlacesDialog* w, int place) {
         typed("5.5", "6.5", "\u3000paris\u00A0")(w, place);
         Click(w->appendButton(place));
       },
       {"paris", 5.5, 6.5, 297}, true, "\"paris\",5.5,6.5,762,2"},
      // A record's coordinates typed, then its name: the record is taken whole, its height and
      // zone too, but for what the user typed.
      {"Tell City's coordinates, \"Tell City\", Tab, Accept & Record",
       [&](T&, PlacesDialog* w, int place) {
         typed("-86.76139", "37.95306", "Tell City")(w, place);
         Press(Qt::Key_Tab);
         ExpectShown(w, place, {"Tell City", -86.76139, 37.95306, 0, 0, -6});
         Click(w->acceptRecordButton());
       },
       {"Tell City", -86.76139, 37.95306, kTellCity, 0, -6}, true},
      {"height 150, Tell City's coordinates to six decimals, \"Tell City\", Tab, Accept & Record",
       [&](T&, PlacesDialog* w, int place) {
         Click(w->box(place, PlacesController::kHeight));
         Press(Qt::Key_A, Qt::ControlModifier);
         Type("150");
         typed("-86.761394", "37.953064", "Tell City")(w, place);
         Press(Qt::Key_Tab);
         Click(w->acceptRecordButton());
       },
       {"Tell City", -86.761394, 37.953064, kTellCity, 150, -6}, true},
      {"Paris's coordinates, \"paris\", Tab, Accept",
       [&](T&, PlacesDialog* w, int place) {
         typed("2.33333", "48.86667", "paris")(w, place);
         Press(Qt::Key_Tab);
         Click(w->acceptButton());
       },
       {"Paris", 2.33333, 48.86667, 296}},
      {"Kyiv chosen by name, its longitude typed, \"Kyiv\" typed again, Tab",
       [&](T&, PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Tab);
         Press(Qt::Key_A, Qt::ControlModifier);
         Type("30.6");
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Tab);
         EXPECT_EQ(longitudeShown(w, place), "30.6");
         Click(w->acceptRecordButton());
       },
       {"Kyiv", 30.6, kKyivLatitude, 0}, true},
      {"picked on the map, \"Kyiv\", Tab",
       [&](T&, PlacesDialog* w, int place) {
         PickOnMap(w, place);
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Tab);
         Click(w->acceptRecordButton());
       },
       {"Kyiv", 40, -20, 0}, true},
  };
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  for (int place : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      const QPointer<PlacesDialog> places = OpenAtLongitude(place);
      ASSERT_TRUE(places);
      nameShownAtMessages.clear();
      messages->texts.clear();
      c.act(*this, places, place);
      messages->whileShown = nullptr;
      EXPECT_TRUE(!places || !places->isVisible());
      ExpectInForce(place, c.expected);
      ExpectInForce(1 - place, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
      if (c.recorded) ExpectRecorded(place, c.expected);
      std::vector<std::string> lines = ListLines(shipped);
      if (!c.appended.empty())
        lines.insert(lines.begin() + c.expected.listIndex - 1, c.appended);
      EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), ListText(lines));
      if (!c.appended.empty()) {  // the shipped list again
        ASSERT_TRUE(StartAgainWithList(shipped));
      }
      BackToJerusalem();
    }
  }
}

// Two records of one name (a second "Paris" added to the list by hand): a column standing at
// either keeps it when the name is typed over it, and a column elsewhere takes the first.
TEST_F(PlacesNameBoxTest, OfTwoRecordsOfOneNameATypedNameKeepsTheOneStoodAt) {
  std::vector<std::string> lines = ListLines(ReadAll(PathOf(kPlaceListFile)));
  lines.insert(lines.begin() + 296, "\"Paris\",-95.55,33.66,180,-6");  // after the first
  ASSERT_TRUE(StartAgainWithList(ListText(lines)));
  const Expected first{"Paris", 2.33333, 48.86667, 296}, second{"Paris", -95.55, 33.66, 297};
  const struct {
    int pickedRow;  // from 0, -1: the column stays at Jerusalem
    const char* typed;
    Expected expected;
  } cases[] = {{296, "Paris", second}, {296, "paris", second}, {295, "Paris", first},
               {-1, "Paris", first}};
  for (int place : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " over row " + std::to_string(c.pickedRow) +
                   ", place " + std::to_string(place + 1));
      PlacesDialog* places = OpenAtName(place);
      ASSERT_TRUE(places);
      if (c.pickedRow >= 0) {
        Press(Qt::Key_Down, Qt::AltModifier);
        QComboBox* names = places->nameBox(place);
        const QModelIndex row = names->model()->index(c.pickedRow, 0);
        names->view()->scrollTo(row);
        QTest::mouseClick(names->view()->viewport(), Qt::LeftButton, {},
                          names->view()->visualRect(row).center());
        ToNameBox(places, place);
      }
      Type(c.typed);
      Press(Qt::Key_Tab);
      Click(places->acceptRecordButton());
      ExpectInForce(place, c.expected);
      ExpectRecorded(place, c.expected);
      BackToJerusalem();
    }
  }
}

// A place of the user's own: longitude 12.5 and latitude 41.9 typed, then "Berlin", whose
// record stands elsewhere, and Accept & Record. Its name touched when the window is opened
// again (an edit and its undo, the same name typed again in any case), in that opening and after
// a restart, leaves it where it is with its height and zone; another listed name typed chooses
// that record whole.
TEST_F(PlacesNameBoxTest, APlaceOfTheUsersOwnStaysWhereItIsWhenItsNameIsTouched) {
  const Expected own{"Berlin", 12.5, 41.9, 0, 762, 2};
  const struct {
    std::string what;
    std::function<void(PlacesDialog*, int place)> touch;
    Expected expected;
  } cases[] = {
      {"End, \"x\", Backspace, Tab, Accept & Record",
       [&](PlacesDialog* w, int place) {
         Click(w->nameBox(place)->lineEdit());
         Press(Qt::Key_End);
         Type("x");
         Press(Qt::Key_Backspace);
         Press(Qt::Key_Tab);
         ExpectShown(w, place, own);
         Click(w->acceptRecordButton());
       },
       own},
      {"\"Berlin\" typed again, Enter",
       [&](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("Berlin");
         Press(Qt::Key_Return);
         if (!w->isVisible()) return;
         ExpectShown(w, place, own);
         Press(Qt::Key_Return);
       },
       own},
      {"\" berlin\" typed, Tab, Alt+R",
       [&](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type(" berlin");
         Press(Qt::Key_Tab);
         ExpectShown(w, place, {"berlin", 12.5, 41.9, 0, 762, 2});
         PressAccessKeyAndWaitForClose(Qt::Key_R, w);
       },
       {"berlin", 12.5, 41.9, 0, 762, 2}},
      {"\"Kyiv\" typed, Tab, Accept & Record",
       [&](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Tab);
         ExpectShown(w, place, {"Kyiv", kKyivLongitude, kKyivLatitude, 0, 0, 2});
         Click(w->acceptRecordButton());
       },
       {"Kyiv", kKyivLongitude, kKyivLatitude, kKyiv, 0, 2}},
  };
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  for (int place : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      PlacesDialog* places = OpenAtLongitude(place);
      ASSERT_TRUE(places);
      TypeCoordinatesAndName(places, place, "12.5", "41.9", "Berlin");
      Press(Qt::Key_Tab);
      Click(places->acceptRecordButton());
      ExpectInForce(place, own);
      ExpectRecorded(place, own);
      // The name touched again in a later opening, then after a restart.
      Expected shown = own;
      for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "opened again");
        if (restart) {
          ASSERT_TRUE(ExitAndStartAgain());
        }
        const QPointer<PlacesDialog> reopened = OpenAtName(place);
        ASSERT_TRUE(reopened);
        ExpectShown(reopened, place, shown);
        c.touch(reopened, place);
        EXPECT_TRUE(!reopened || !reopened->isVisible());
        ExpectInForce(place, c.expected);
        ExpectInForce(1 - place,
                      {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem, 762, 2});
        ExpectRecorded(place, c.expected);
        EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), shipped);
        shown = c.expected;
      }
      BackToJerusalem();
    }
  }
}

// The user's own "Kwajalein" at 167.4, 9.1 (height 5, zone 11; the shipped "Kwajalein" stands
// elsewhere), and a record "KWAJALEIN" at the same coordinates with height 0 and zone 12, made
// by Append in the other column or by hand in the place list. The name confirmed again (an edit
// and its undo, then Tab, Enter or a button) leaves the place the user's own, with its height and
// zone and no list position; the record's name as it stands, or another listed name, typed there
// chooses that record whole.
TEST_F(PlacesNameBoxTest, ANameConfirmedAgainBesideARecordOfItInOtherCaseChangesNothing) {
  using Answer = MessageBoxes::Answer;
  const Expected own{"Kwajalein", 167.4, 9.1, 0, 5, 11};
  // A stable sort without regard to case puts the record after the shipped "Kwajalein", which
  // stands at 200; Kyiv moves one row down.
  const Expected record{"KWAJALEIN", 167.4, 9.1, 201, 0, 12};
  const Expected kyiv{"Kyiv", kKyivLongitude, kKyivLatitude, kKyiv + 1, 0, 2};
  const Expected jerusalem{"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem};
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  std::vector<std::string> lines = ListLines(shipped);
  lines.insert(lines.begin() + record.listIndex - 1, "\"KWAJALEIN\",167.4,9.1,0,12");
  const std::string withRecord = ListText(lines);

  // Longitude, latitude, height and zone typed over the column's boxes (from a click in the
  // longitude box), then `name` over the name box's text and Tab.
  const auto typePlace = [](PlacesDialog* w, int place, const Expected& e) {
    Click(w->box(place, PlacesController::kLongitude));
    for (const double value : {e.longitude, e.latitude, *e.height, *e.zone}) {
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(QString::number(value));
      Press(Qt::Key_Tab);
    }
    ToNameBox(w, place);
    Type(QString::fromStdString(e.name));
    Press(Qt::Key_Tab);
  };
  // End, "x", Backspace: the name as it stood, typed since the last choice.
  const auto editAndUndo = [](PlacesDialog* w, int place) {
    Click(w->nameBox(place)->lineEdit());
    Press(Qt::Key_End);
    Type("x");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(w->nameBox(place)->currentText(), "Kwajalein");
  };
  const struct {
    std::string what;
    std::function<void(PlacesDialog*, int place)> act;
    Expected expected;
    bool recorded;  // ended by Accept & Record
  } cases[] = {
      {"End, \"x\", Backspace, Tab, Accept & Record",
       [&](PlacesDialog* w, int place) {
         editAndUndo(w, place);
         Press(Qt::Key_Tab);
         ExpectShown(w, place, own);
         Click(w->acceptRecordButton());
       },
       own, true},
      {"End, \"x\", Backspace, Enter (Accept)",
       [&](PlacesDialog* w, int place) {
         editAndUndo(w, place);
         Press(Qt::Key_Return);
       },
       own, false},
      {"End, \"x\", Backspace, Accept",
       [&](PlacesDialog* w, int place) {
         editAndUndo(w, place);
         Click(w->acceptButton());
       },
       own, false},
      {"End, \"x\", Backspace, Accept & Record",
       [&](PlacesDialog* w, int place) {
         editAndUndo(w, place);
         Click(w->acceptRecordButton());
       },
       own, true},
      {"\"KWAJALEIN\" typed, Tab, Accept & Record",
       [&](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("KWAJALEIN");
         Press(Qt::Key_Tab);
         ExpectShown(w, place, record);
         Click(w->acceptRecordButton());
       },
       record, true},
      {"\"Kyiv\" typed, Enter (Accept)",
       [&](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Return);
       },
       kyiv, false},
  };
  for (int place : {0, 1}) {
    const int other = 1 - place;
    for (const bool byAppend : {true, false}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(c.what + (byAppend ? ", record appended" : ", record added by hand") +
                     ", place " + std::to_string(place + 1));
        // The user's own place, recorded.
        PlacesDialog* first = OpenAtLongitude(place);
        ASSERT_TRUE(first);
        typePlace(first, place, own);
        Click(first->acceptRecordButton());
        ExpectInForce(place, own);
        ExpectRecorded(place, own);
        // The record, then the name touched in the same window.
        QPointer<PlacesDialog> places;
        if (byAppend) {
          places = OpenAtLongitude(other);
          ASSERT_TRUE(places);
          typePlace(places, other, record);
          messages->texts.clear();
          messages->answers = {Answer::Yes, Answer::No};  // appended, not used at once
          Click(places->appendButton(other));
          EXPECT_EQ(messages->texts.size(), 2u);
          ExpectShown(places, other, record);
        } else {
          ASSERT_TRUE(StartAgainWithList(withRecord));
          places = OpenAtName(place);
          ASSERT_TRUE(places);
        }
        ExpectShown(places, place, own);
        c.act(places, place);
        EXPECT_TRUE(!places || !places->isVisible());
        ExpectInForce(place, c.expected);
        const Expected& otherPlace = byAppend ? record : jerusalem;
        ExpectInForce(other, otherPlace);
        if (c.recorded) {
          ExpectRecorded(place, c.expected);
          ExpectRecorded(other, otherPlace);
        } else {
          ExpectRecorded(place, own);  // as the first window recorded it
        }
        EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), withRecord);
        ASSERT_TRUE(StartAgainWithList(shipped));
        BackToJerusalem();
      }
    }
  }
}

// The second column at its record with 100 typed as its height and 5 as its zone, and a new
// place appended in the first (or the other way round), used at once or not: the other
// column keeps what the user gave, and Accept records it.
TEST_F(PlacesNameBoxTest, AppendInOneColumnKeepsWhatTheUserGaveInTheOther) {
  using Answer = MessageBoxes::Answer;
  // "Aardvark Hill" sorts first: Jerusalem's record moves one row down.
  const Expected appended{"Aardvark Hill", 10.5, 20.25, 1, 762, 2};
  const Expected jerusalemTyped{"Jerusalem", kJerusalemLongitude, kJerusalemLatitude,
                                kJerusalem + 1, 100, 5};
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  std::vector<std::string> lines = ListLines(shipped);
  lines.insert(lines.begin(), "\"Aardvark Hill\",10.5,20.25,762,2");
  const std::string withAppended = ListText(lines);
  for (int place : {0, 1}) {
    for (const Answer useAtOnce : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(std::string(useAtOnce == Answer::Yes ? "used at once" : "not used") +
                   ", appended in place " + std::to_string(place + 1));
      const int other = 1 - place;
      const QPointer<PlacesDialog> places = OpenWithKeyboardIn([other](PlacesDialog* w) {
        return w->box(other, PlacesController::kHeight);
      });
      ASSERT_TRUE(places);
      Type("100");
      Press(Qt::Key_Tab);
      Press(Qt::Key_A, Qt::ControlModifier);
      Type("5");
      TypeCoordinatesAndName(places, place, "10.5", "20.25", "Aardvark Hill");
      messages->texts.clear();
      messages->answers = {Answer::Yes, useAtOnce};
      Click(places->appendButton(place));
      EXPECT_EQ(messages->texts.size(), 2u);
      if (useAtOnce == Answer::No) {
        ASSERT_TRUE(places && places->isVisible());
        ExpectShown(places, other, jerusalemTyped);
        ExpectShown(places, place, appended);
        Click(places->acceptRecordButton());
      }
      EXPECT_TRUE(!places || !places->isVisible());
      ExpectInForce(place, appended);
      ExpectInForce(other, jerusalemTyped);
      ExpectRecorded(place, appended);
      ExpectRecorded(other, jerusalemTyped);
      EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), withAppended);
      ASSERT_TRUE(StartAgainWithList(shipped));
      BackToJerusalem();
    }
  }
}

// Records whose names carry a no-break space or ideographic spaces around them (hand-edited into
// the list): each is found by its bare name, typed or confirmed at its coordinates, and the
// place bears the record's name as it stands; Append refuses the bare name as one recorded.
TEST_F(PlacesNameBoxTest, ARecordWhoseNameHasSpacesAroundItIsFoundByItsBareName) {
  const std::string edited = ShippedListWith(
      ReadAll(PathOf(kPlaceListFile)), {{kBerlin, "\"\u3000Berlin\u3000\",13.36667,52.5,0,1"},
                                        {kKyiv, "\"Kyiv\u00A0\",30.51667,50.43333,0,2"}});
  ASSERT_TRUE(StartAgainWithList(edited));
  const Expected kyiv{"Kyiv\u00A0", kKyivLongitude, kKyivLatitude, kKyiv, 0, 2};
  const Expected berlin{"\u3000Berlin\u3000", kBerlinLongitude, kBerlinLatitude, kBerlin, 0, 1};
  const struct {
    std::string what;
    std::function<void(PlacesDialog*, int place)> act;
    Expected expected;
  } cases[] = {
      {"\"Kyiv\" typed, Tab, Accept & Record",
       [](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("Kyiv");
         Press(Qt::Key_Tab);
         Click(w->acceptRecordButton());
       },
       kyiv},
      {"\"berlin\" typed, Tab, Alt+R",
       [](PlacesDialog* w, int place) {
         ToNameBox(w, place);
         Type("berlin");
         Press(Qt::Key_Tab);
         PressAccessKeyAndWaitForClose(Qt::Key_R, w);
       },
       berlin},
      {"Berlin's coordinates, \"Berlin\", Tab, Accept & Record",
       [](PlacesDialog* w, int place) {
         TypeCoordinatesAndName(w, place, "13.36667", "52.5", "Berlin");
         Press(Qt::Key_Tab);
         Click(w->acceptRecordButton());
       },
       berlin},
      {"10.5, 20.25, \"Kyiv\", Append refused, Accept & Record",
       [this](PlacesDialog* w, int place) {
         TypeCoordinatesAndName(w, place, "10.5", "20.25", "Kyiv");
         messages->texts.clear();
         Click(w->appendButton(place));
         ASSERT_EQ(messages->texts.size(), 2u);
         EXPECT_EQ(messages->texts[1].rfind("Place with same name already recorded!", 0), 0u);
         Click(w->acceptRecordButton());
       },
       {"Kyiv", 10.5, 20.25, 0, 762, 2}},
  };
  for (int place : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what + ", place " + std::to_string(place + 1));
      const QPointer<PlacesDialog> places = OpenAtName(place);
      ASSERT_TRUE(places);
      c.act(places, place);
      EXPECT_TRUE(!places || !places->isVisible());
      ExpectInForce(place, c.expected);
      ExpectInForce(1 - place, {"Jerusalem", kJerusalemLongitude, kJerusalemLatitude, kJerusalem});
      ExpectRecorded(place, c.expected);
      EXPECT_EQ(ReadAll(PathOf(kPlaceListFile)), edited);
      BackToJerusalem();
    }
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
