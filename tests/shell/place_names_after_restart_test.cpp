// The places' names across runs of the wired program: a typed place keeps its name after
// "Accept & Record", a restart in the same folders and the end of a demonstration or script,
// while a place from the list keeps its list position and name; a kept name that no place could
// bear, as a hand-edited or damaged settings file or place list may hold, is not taken and costs
// the start nothing.
#include <QAbstractItemView>
#include <QSettings>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "place_names_fixture.h"

namespace bq::test {
namespace {

TEST_F(PlaceNamesAfterRestartTest, ATypedPlaceKeepsItsNameAfterARestartAndADemonstration) {
  RecordProbeHillAndKolkata();
  const double longitude = programState().place1.longitude;

  ASSERT_TRUE(ExitAndStartAgain());
  EXPECT_EQ(programState().place1.longitude, longitude);
  ExpectPlace(0, "Probe Hill", 0);
  ExpectPlace(1, "Kolkata", kKolkata);

  // "A young crescent" shows Jerusalem at both places; its end brings the recorded places back.
  PlayToItsEnd("mnuDemos3");
  EXPECT_EQ(programState().place1.longitude, longitude);
  ExpectPlace(0, "Probe Hill", 0);
  ExpectPlace(1, "Kolkata", kKolkata);
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

// An orientation file whose first place stands elsewhere than the kept name's coordinates (as
// another copy of the program may write it) gives that place no name: neither the kept one
// nor, after a script, the last one the script showed.
TEST_F(PlaceNamesAfterRestartTest, APlaceAtOtherCoordinatesThanTheKeptNameTakesNoName) {
  RecordProbeHillAndKolkata();
  const std::string recorded = ReadAll(PathOf(kOrientationFile));
  const struct {
    int field;
    const char* text;
  } elsewhere[] = {{1, "34.78"}, {2, "32.08"}};
  for (const auto& other : elsewhere) {
    SCOPED_TRACE(other.text);
    RewriteFirstPlaceField(recorded, other.field, other.text);
    ASSERT_TRUE(ExitAndStartAgain());
    ExpectPlace(0, "", 0);
    ExpectPlace(1, "Kolkata", kKolkata);
  }

  ASSERT_EQ(LoadScriptFile(WriteLines(
                "jerusalem.sci", {"BrellQuarnet Script File", "[Locations]", "Jerusalem",
                                  "Jerusalem", " 35.21667", " 31.78333", " 762", " 2", " 35.21667",
                                  " 31.78333", " 762", " 2", " 0"})),
            0);
  Run("mnuRunScript_Click");
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  EXPECT_EQ(programState().place1.latitude, 32.08);
  ExpectPlace(0, "", 0);
  ExpectPlace(1, "Kolkata", kKolkata);
}

// A kept name of 32,767 characters, of 1 MB, or with an escaped line break and NUL, at exactly
// the recorded coordinates: no name, and a start that costs no more processor time than one
// without the kept names (three times, plus some slack). The name as recorded still comes back.
TEST_F(PlaceNamesAfterRestartTest, AKeptNameNoPlaceCouldBearGivesNoNameAndCostsTheStartNothing) {
  RecordProbeHillAndKolkata();
  Exit();
  std::vector<std::string> section;
  const std::vector<std::string> without = StoreWithoutKeptNames(section);
  const auto name = std::find_if(section.begin(), section.end(), [](const std::string& line) {
    return line.starts_with("First") && line.find("Name=") != std::string::npos;
  });
  ASSERT_NE(name, section.end());
  const std::string key = name->substr(0, name->find('=') + 1);
  ASSERT_TRUE(StartAgain());

  const qint64 plain = CheapestStart([&] { WriteStore(without); });
  ExpectPlace(0, "", 0);
  const struct {
    const char* what;
    std::string value;  // as the file holds it
    std::string read;   // as the store reads it
    std::string taken;
  } cases[] = {
      {"as recorded", "Probe Hill", "Probe Hill", "Probe Hill"},
      {"32,767 characters", std::string(32767, 'n'), std::string(32767, 'n'), ""},
      {"1 MB", std::string(1 << 20, 'n'), std::string(1 << 20, 'n'), ""},
      {"escaped line break and NUL", "Probe\\nHill\\0end", std::string("Probe\nHill\0end", 14),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = without;
    lines.insert(lines.end(), section.begin(), section.end());
    std::replace(lines.end() - std::ssize(section), lines.end(), *name, key + c.value);
    const qint64 took = CheapestStart([&] { WriteStore(lines); });
    ExpectPlace(0, c.taken, 0);
    ExpectPlace(1, "Kolkata", kKolkata);
    EXPECT_TRUE(GetSetting(kProjectSettings, "Recorded Places", "First Place Name") == c.read)
        << "the store does not read the name as written";
    EXPECT_LE(took, 3 * plain + 300) << "without the kept names: " << plain << " ms";
    std::cout << c.what << ": " << took << " ms of processor time, without the kept names "
              << plain << " ms\n";
  }
}

// The message for one line of the list that cannot be read, for `reason`.
std::string OneDamagedLine(int line, const std::string& reason) {
  return "A line of brellworl.sav cannot be read. It is left out of the place list and kept in "
         "the file as it stands:\nline " + std::to_string(line) + ": " + reason;
}

// A place list whose entry both places take at a first start (Jerusalem's) has a name of 32,767
// characters, of 32,767 bytes that a decoder shows as as many U+FFFD, of 1 MB, with a tab or
// with a line separator: that line is a damaged line, told of at each start, and the places at
// its coordinates bear no name rather than the next record's (Johannesburg's).
// The start costs no more processor time than with a plain name there (three times, plus some
// slack), and no label or settings value holds the name, after "Accept & Record" either.
TEST_F(PlaceNamesAfterRestartTest, AListNameNoPlaceCouldBearIsADamagedLineAndCostsTheStartNothing) {
  const std::string shipped = ReadAll(PathOf(kPlaceListFile));
  const int line = kDefaultPlaceListIndex;  // the shipped list has no blank or damaged line
  ASSERT_NE(shipped.find("\r\n\"Jerusalem\",35.21667,31.78333,762,2\r\n\"Johannesburg\","),
            std::string::npos);
  // The shipped list with `name` for Jerusalem's, and no orientation file: a first start.
  const auto listNaming = [&](const std::string& name) {
    return [&shipped, line, name] {
      std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary)
          << ShippedListWith(shipped, {{line, "\"" + name + "\",35.21667,31.78333,762,2"}});
      std::filesystem::remove(ProgramFile(kOrientationFile));
    };
  };
  const auto settingsValueHolding = [this](const QString& name) -> std::string {
    for (const char* application : {kProjectSettings, kTitleSettings}) {
      const QSettings store(settingsDir.path() + "/" + application + ".ini", QSettings::IniFormat);
      for (const QString& key : store.allKeys())
        if (store.value(key).toString().contains(name)) return key.toStdString();
    }
    return {};
  };

  const qint64 plain = CheapestStart(listNaming("Probe Hill"));
  ExpectPlace(0, "Probe Hill", line);
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"32,767 characters", std::string(32767, 'n')},
      {"32,767 stray continuation bytes", std::string(32767, '\x80')},
      {"1 MB", std::string(1 << 20, 'n')},
      {"a tab", "Kfar\tSaba"},
      {"a line separator", "Kfar\u2028Saba"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QString::fromStdString(c.name);
    messages->texts.clear();
    const qint64 took = CheapestStart(listNaming(c.name));
    EXPECT_EQ(std::count(messages->texts.begin(), messages->texts.end(),
                         OneDamagedLine(line, "Invalid property value")),
              2)
        << "one message at each start";
    EXPECT_LE(took, 3 * plain + 300) << "with a plain name: " << plain << " ms";
    std::cout << c.what << ": " << took << " ms of processor time, with a plain name " << plain
              << " ms\n";
    EXPECT_NE(ReadAll(PathOf(kPlaceListFile)).find(c.name), std::string::npos)
        << "the list holds the name's bytes as they are";
    ExpectPlace(0, "", 0);
    ExpectPlace(1, "", 0);

    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    EXPECT_EQ(places->nameBox(0)->findText(name, Qt::MatchContains), -1);
    EXPECT_EQ(places->nameBox(0)->findText("Johannesburg"), line - 1);  // its own row
    places->acceptRecordButton()->click();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      EXPECT_FALSE(label->text().contains(name)) << label->objectName().toStdString();
      EXPECT_FALSE(label->text().contains("Johannesburg")) << label->objectName().toStdString();
    }
    EXPECT_EQ(settingsValueHolding(name), "");
    EXPECT_EQ(settingsValueHolding("Johannesburg"), "");
  }
}

// A place recorded from the list at position 200 (Kwajalein) keeps its own name after a restart
// with line 150 damaged, not the next record's (Kyiv); in the places window a good record
// chosen after the damaged line is the record taken.
TEST_F(PlaceNamesAfterRestartTest, APlaceBehindADamagedLineKeepsItsOwnRecord) {
  constexpr int kKwajalein = 200, kKyiv = 201, kDamaged = 150;
  RecordFirstPlaceFromList(kKwajalein);
  ExpectPlace(0, "Kwajalein", kKwajalein);

  Exit();
  const std::string list = ShippedListWith(ReadAll(PathOf(kPlaceListFile)),
                                           {{kDamaged, "\"Guernsey\",-2.53611,49.45472,0,zero"}});
  std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << list;
  ASSERT_TRUE(StartAgain());
  ExpectPlace(0, "Kwajalein", kKwajalein);
  EXPECT_EQ(programState().place1.longitude, 167.33333);

  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  QComboBox* name = places->nameBox(0);
  EXPECT_EQ(name->findText("Guernsey"), -1);  // the damaged line offers no place
  const int kyivRow = name->findText("Kyiv");
  ASSERT_EQ(kyivRow, kKyiv - 2);  // one row fewer than the list's entries before it
  name->setCurrentIndex(kyivRow);
  emit name->activated(kyivRow);
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "30.51667");
  places->acceptButton()->click();
  ExpectPlace(0, "Kyiv", kKyiv);
  EXPECT_EQ(programState().place1.longitude, 30.51667);
}

// Kwajalein recorded as the first place (position 200) and Jerusalem as the second (173); then
// lines before them added, split or removed by hand, or an orientation file that counted only
// the good lines before a damaged one (as builds that dropped damaged lines wrote it). Each
// place keeps its own record's name and takes that record's position, at the start and after
// a demonstration; "Accept & Record" stores them, and the next start keeps them. Its own line
// removed, a place keeps the name recorded with its coordinates, never the record now at its
// position.
TEST_F(PlaceNamesAfterRestartTest, APlaceKeepsItsOwnRecordWhenLinesBeforeItChange) {
  constexpr int kKwajalein = 200, kJerusalem = kDefaultPlaceListIndex;
  RecordFirstPlaceFromList(kKwajalein);
  ExpectPlace(0, "Kwajalein", kKwajalein);
  ExpectPlace(1, "Jerusalem", kJerusalem);
  Exit();
  const std::vector<std::string> shipped = ListLines(ReadAll(PathOf(kPlaceListFile)));
  const std::string recorded = ReadAll(PathOf(kOrientationFile));
  ASSERT_EQ(shipped[kKwajalein - 1], "\"Kwajalein\",167.33333,9.08333,0,12");
  ASSERT_EQ(shipped[kJerusalem - 1], "\"Jerusalem\",35.21667,31.78333,762,2");

  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void(Lines&)> edit;
    int recordedShift;  // added to both recorded positions
    std::string first, second;
    int firstPosition, secondPosition;
  } cases[] = {
      {"a good line added in its alphabetical place",
       [](Lines& l) { l.insert(l.begin() + 151, "\"Haifa\",34.98333,32.81667,0,2"); }, 0,
       "Kwajalein", "Jerusalem", kKwajalein + 1, kJerusalem + 1},
      {"a line split in two by an Enter",
       [](Lines& l) { l.insert(l.begin() + 100, l[99].substr(5)); l[99].resize(5); }, 0,
       "Kwajalein", "Jerusalem", kKwajalein + 1, kJerusalem + 1},
      {"a line removed", [](Lines& l) { l.erase(l.begin() + 149); }, 0, "Kwajalein",
       "Jerusalem", kKwajalein - 1, kJerusalem - 1},
      {"positions counted over good lines only, line 150 damaged",
       [](Lines& l) { l[149] += ",zero"; }, -1, "Kwajalein", "Jerusalem", kKwajalein,
       kJerusalem},
      {"the places' own lines removed",
       [](Lines& l) { l.erase(l.begin() + kKwajalein - 1); l.erase(l.begin() + kJerusalem - 1); },
       0, "Kwajalein", "Jerusalem", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines list = shipped;
    c.edit(list);
    std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(list);
    QStringList orientation = QString::fromStdString(recorded).split("\r\n");
    for (int line : {4, 5}) {
      QStringList fields = orientation[line].split(',');
      fields[5] = QString::number(fields[5].toInt() + c.recordedShift);
      orientation[line] = fields.join(',');
    }
    std::ofstream(ProgramFile(kOrientationFile), std::ios::binary)
        << orientation.join("\r\n").toStdString();
    ASSERT_TRUE(StartAgain());
    ExpectPlace(0, c.first, c.firstPosition);
    ExpectPlace(1, c.second, c.secondPosition);
    EXPECT_EQ(programState().place1.longitude, 167.33333);
    EXPECT_EQ(programState().place2.longitude, 35.21667);

    PlayToItsEnd("mnuDemos3");
    ExpectPlace(0, c.first, c.firstPosition);
    ExpectPlace(1, c.second, c.secondPosition);

    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    places->acceptRecordButton()->click();
    EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places", "First Place Name"), c.first);
    EXPECT_EQ(GetSetting(kProjectSettings, "Recorded Places", "Second Place Name"), c.second);
    ASSERT_TRUE(ExitAndStartAgain());
    ExpectPlace(0, c.first, c.firstPosition);
    ExpectPlace(1, c.second, c.secondPosition);
    Exit();
  }
  ASSERT_TRUE(StartAgain());
}

// The shipped list unchanged: a first start, and a restart after "Accept & Record", keep the
// default place's name and position, and a line split in two before it on a first start
// leaves it its own name, not the record before it (Jersey).
TEST_F(PlaceNamesAfterRestartTest, AFirstStartFindsTheDefaultPlacesOwnRecord) {
  constexpr int kJerusalem = kDefaultPlaceListIndex;
  ExpectPlace(0, "Jerusalem", kJerusalem);
  ExpectPlace(1, "Jerusalem", kJerusalem);
  Exit();
  std::vector<std::string> list = ListLines(ReadAll(PathOf(kPlaceListFile)));
  list.insert(list.begin() + 100, list[99].substr(7));
  list[99].resize(7);
  std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(list);
  std::filesystem::remove(ProgramFile(kOrientationFile));
  ASSERT_TRUE(StartAgain());
  ExpectPlace(0, "Jerusalem", kJerusalem + 1);
  ExpectPlace(1, "Jerusalem", kJerusalem + 1);
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Jerusalem");
}

// Lines 3, 4 and 5 damaged: one message at the start names them all, with the normal pointer;
// neither the next Append to Places List nor the end of a demonstration tells them again, and
// the lines stay in the file as they stand.
TEST_F(PlaceNamesAfterRestartTest, DamagedLinesAreToldOnceARunWithTheNormalPointer) {
  const std::map<int, std::string> damaged{
      {3, "\"Third\",1"}, {4, "\"Fourth\",1,2,3,four"}, {5, "\"Fi\tfth\",1,2,3,4"}};
  Exit();
  const std::string list = ShippedListWith(ReadAll(PathOf(kPlaceListFile)), damaged);
  std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << list;
  // The messages about the list, and whether the busy pointer was up while each showed.
  std::vector<std::string> told;
  std::vector<bool> busyWhileShown;
  messages->whileShown = [&](const std::string& text) {
    if (text.find("brellworl.sav") == std::string::npos) return;
    told.push_back(text);
    busyWhileShown.push_back(QApplication::overrideCursor() != nullptr);
  };
  ASSERT_TRUE(StartAgain());
  EXPECT_EQ(told, std::vector<std::string>{
                      "3 lines of brellworl.sav cannot be read. They are left out of the place "
                      "list and kept in the file as they stand:\nline 3: Type mismatch\nline 4: "
                      "Type mismatch\nline 5: Invalid property value"});
  EXPECT_EQ(busyWhileShown, std::vector<bool>{false});

  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* typed = places->nameBox(0)->lineEdit();
  typed->selectAll();
  QTest::keyClicks(typed, "Probe Hill");
  const std::array<const char*, 4> boxes{"34.9", "32.1", "40", "2"};
  for (int b = 0; b < 4; ++b) places->box(0, PlacesController::Box(b))->setText(boxes[b]);
  messages->answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes};
  places->appendButton(0)->click();
  ExpectPlace(0, "Probe Hill", programState().place1.listIndex);
  EXPECT_GT(programState().place1.listIndex, 0);
  PlayToItsEnd("mnuDemos3");
  EXPECT_EQ(told.size(), 1u) << "neither the append nor the demonstration's end tells again";

  const std::string file = ReadAll(PathOf(kPlaceListFile));
  for (const auto& [number, text] : damaged)
    EXPECT_NE(file.find("\r\n" + text + "\r\n"), std::string::npos) << text;
}

// Lines 3 and 5 damaged alike, told at the start. The list, edited by hand while the program
// runs, is read again at a demonstration's end, which tells only the line that is new: a copy
// added before the others (line 2), then, with that line mended, line 10 damaged alike, then
// nothing when the list is unchanged.
TEST_F(PlaceNamesAfterRestartTest, ADamagedLineNewSinceTheLastReadingIsToldByItsOwnLine) {
  const std::string typo = "\"Haifa\",34.98,32.8,fifty,2";
  Exit();
  std::vector<std::string> list =
      ListLines(ShippedListWith(ReadAll(PathOf(kPlaceListFile)), {{3, typo}, {5, typo}}));
  const auto write = [&list] {
    std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << ListText(list);
  };
  write();
  std::vector<std::string> told;
  messages->whileShown = [&told](const std::string& text) {
    if (text.find("brellworl.sav") != std::string::npos) told.push_back(text);
  };
  ASSERT_TRUE(StartAgain());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("\nline 3: Type mismatch\nline 5: Type mismatch"), std::string::npos)
      << told[0];

  list.insert(list.begin() + 1, typo);
  write();
  PlayToItsEnd("mnuDemos3");
  list[1] = "\"Haifa\",34.98,32.8,50,2";
  list[9] = typo;
  write();
  PlayToItsEnd("mnuDemos3");
  PlayToItsEnd("mnuDemos3");
  EXPECT_EQ(told, (std::vector<std::string>{told[0], OneDamagedLine(2, "Type mismatch"),
                                            OneDamagedLine(10, "Type mismatch")}));
}

// A place list that an editor saved with a byte-order mark first reads as it does without
// one: nothing is told, its first record, Abidjan, is offered and taken with its values, and
// Append to Places List keeps it first.
TEST_F(PlaceNamesAfterRestartTest, AByteOrderMarkBeforeThePlaceListIsNoPartOfItsFirstLine) {
  Exit();
  const std::string list = ReadAll(PathOf(kPlaceListFile));
  std::ofstream(ProgramFile(kPlaceListFile), std::ios::binary) << "\xEF\xBB\xBF" << list;
  messages->texts.clear();
  ASSERT_TRUE(StartAgain());
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("brellworl.sav"), std::string::npos) << text;

  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  QComboBox* names = places->nameBox(0);
  ASSERT_EQ(names->itemText(0), "Abidjan");
  names->showPopup();
  const QModelIndex row = names->model()->index(0, 0);
  names->view()->scrollTo(row);
  QTest::mouseClick(names->view()->viewport(), Qt::LeftButton, {},
                    names->view()->visualRect(row).center());
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "-4.03333");
  EXPECT_EQ(places->box(0, PlacesController::kLatitude)->text(), "5.31667");
  QTest::mouseClick(places->acceptButton(), Qt::LeftButton);
  EXPECT_EQ(programState().place1.name, "Abidjan");
  EXPECT_EQ(programState().place1.listIndex, 1);

  places = OpenPlaces();
  ASSERT_TRUE(places);
  QLineEdit* typed = places->nameBox(0)->lineEdit();
  typed->selectAll();
  QTest::keyClicks(typed, "Probe Hill");
  QLineEdit* longitude = places->box(0, PlacesController::kLongitude);
  longitude->selectAll();
  QTest::keyClicks(longitude, "34.9");
  messages->answers = {MessageBoxes::Answer::Yes};
  QTest::mouseClick(places->appendButton(0), Qt::LeftButton);
  ASSERT_EQ(programState().place1.name, "Probe Hill");
  const std::string appended = ReadAll(PathOf(kPlaceListFile));
  EXPECT_EQ(appended.rfind("\"Abidjan\",-4.03333,5.31667,0,0\r\n", 0), 0u);
  EXPECT_NE(appended.find("\r\n\"Probe Hill\",34.9,5.31667,0,0\r\n"), std::string::npos);
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("brellworl.sav"), std::string::npos) << text;
}

}  // namespace
}  // namespace bq::test
