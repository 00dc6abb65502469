#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/place_list.h"
#include "common/place_list_damage.h"
#include "common/place_ranges.h"
#include "common/program_folder.h"
#include "common/text_numbers.h"
#include "dialogs/place_list_file.h"
#include "dialogs/places_controller.h"
#include "place_list_fixture.h"
#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;
using Box = PlacesController::Box;

const PlaceList& List() { return programState().placeList; }

TEST(PlaceListFile, LoadsInFileOrderKeepingFractionalZones) {
  test::PlaceListFolder folder;
  const PlaceList& list = List();
  EXPECT_EQ(list.placeListLast, 4);
  EXPECT_EQ(list.placeListNames,
            (std::vector<std::string>{"Tiberias", "Paris ", "Delhi", "Null Island", "Paris"}));
  EXPECT_EQ(list.placeListCoords[2], (std::array<double, 3>{77.2, 28.6, 216}));
  EXPECT_EQ(list.placeListZones[2], 5.5f);
  EXPECT_EQ(list.placeListCoords[3], (std::array<double, 3>{0.5, -0.5, 0}));
  EXPECT_EQ(list.placeListCoords[0][2], -200);
}

TEST(PlaceListFile, MissingFileGivesAnEmptyList) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  programState() = ProgramState{};
  programState().placeList.append({"Stale", 1, 2, 3, 4});
  LoadPlaceList();
  EXPECT_EQ(List().placeListLast, -1);
  EXPECT_TRUE(List().placeListNames.empty());
  EXPECT_TRUE(messages->texts.empty());
}

// How the message about one damaged line begins.
const std::string kOneDamagedLine =
    "A line of brellworl.sav cannot be read. It is left out of the place list and kept in the "
    "file as it stands:\n";

// Loads a place list file of `text` in a new run, no message shown yet; the run hashes the
// damaged lines under `key`.
void LoadAsANewRun(test::TempProgramFolder& folder, test::ScopedMessageCollector& messages,
                   const std::string& text, const HashKey& key = RandomHashKey()) {
  programState() = ProgramState{};
  programState().placeListDamage.hashKey = key;
  messages->texts.clear();
  folder.write(kPlaceListFile, text);
  LoadPlaceList();
}

// A damaged line keeps its position as an entry that names no place and cannot be chosen, so
// that every later record keeps the position a place was recorded with. Loading tells nothing
// itself; the damaged lines are told of together, with their line numbers in the file (blank
// lines counted), and a reload of the same lines tells nothing new.
TEST(PlaceListFile, DamagedLinesKeepTheirPositionsAndAreToldOfOnce) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  const auto withName = [](const std::string& name) {
    return "\"Good\",1,2,3,4\r\n\"" + name + "\",1,2,3,4\r\n\"Last\",5,6,7,8\r\n";
  };
  const std::string& one = kOneDamagedLine;
  const std::vector<std::string> goodBadLast{"Good", "", "Last"};
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::string told;
  } cases[] = {
      {"a word for a number", "\"Good\",1,2,3,4\r\n\r\n\"Bad\",1,two,3,4\r\n\"Last\",5,6,7,8\r\n",
       goodBadLast, one + "line 3: Type mismatch"},
      {"a number beyond a double", "\"Good\",1,2,3,4\r\n\"Bad\",1e400,2,3,4\r\n\"Last\",5,6,7,8\r\n",
       goodBadLast, one + "line 2: Overflow"},
      {"a zone beyond single precision", "\"Good\",1,2,3,4\r\n\"Bad\",1,2,3,1e300\r\n\"Last\",5,6,7,8",
       goodBadLast, one + "line 2: Overflow"},
      {"a cut line then another", "\"Good\",1,2,3,4\n\"Bad\",1\n\"Last\",5,6,7,8\n\"Worse\n",
       {"Good", "", "Last", ""},
       "2 lines of brellworl.sav cannot be read. They are left out of the place list and kept in "
       "the file as they stand:\nline 2: Type mismatch\nline 4: Type mismatch"},
      // Names no place could bear: the places window takes at most 255 characters and no
      // control character.
      {"a tab in a name", withName("Kfar\tSaba"), goodBadLast, one + "line 2: Invalid property value"},
      {"a NUL in a name", withName(std::string("Kfar\0Saba", 9)), goodBadLast,
       one + "line 2: Invalid property value"},
      {"a name of 256 characters", withName(std::string(256, 'n')), goodBadLast,
       one + "line 2: Invalid property value"},
      {"a name of 1 MB", withName(std::string(1 << 20, 'n')), goodBadLast,
       one + "line 2: Invalid property value"},
      {"a name shown as 256 U+FFFD", withName(std::string(256, '\x80')), goodBadLast,
       one + "line 2: Invalid property value"},
      {"a line separator in a name", withName("Kfar\u2028Saba"), goodBadLast,
       one + "line 2: Invalid property value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadAsANewRun(folder, messages, c.text);
    EXPECT_TRUE(messages->texts.empty());
    EXPECT_EQ(List().placeListNames, c.names);
    EXPECT_EQ(List().placeListLast, int(c.names.size()) - 1);
    EXPECT_FALSE(List().holdsPlace(1));
    EXPECT_TRUE(List().holdsPlace(2));
    EXPECT_EQ(List().placeListCoords[2], (std::array<double, 3>{5, 6, 7}));
    TellPlaceListDamage();
    ASSERT_EQ(messages->texts.size(), 1u);
    EXPECT_EQ(messages->texts[0], c.told);
    LoadPlaceList();
    TellPlaceListDamage();
    EXPECT_EQ(messages->texts.size(), 1u);
  }
}

// Many damaged lines: their count, and the first ten by line number.
TEST(PlaceListFile, ManyDamagedLinesAreToldByCountAndTheFirstTen) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  programState() = ProgramState{};
  std::string text = "\"Good\",1,2,3,4\r\n";
  for (int i = 0; i < 12; ++i) text += "\"Bad " + std::to_string(i) + "\",1\r\n";
  folder.write(kPlaceListFile, text);
  LoadPlaceList();
  TellPlaceListDamage();
  ASSERT_EQ(messages->texts.size(), 1u);
  const std::string& told = messages->texts[0];
  EXPECT_EQ(told.rfind("12 lines of brellworl.sav cannot be read.", 0), 0u) << told;
  EXPECT_NE(told.find("\nline 2: Type mismatch\n"), std::string::npos) << told;
  EXPECT_NE(told.find("\nline 11: Type mismatch\nand 2 more."), std::string::npos) << told;
  EXPECT_EQ(told.find("line 12:"), std::string::npos) << told;
}

// Identical damaged lines are each a line of their own: each counted, the first ten named by
// their own numbers. A reading of the same lines tells nothing; one more copy is told alone.
TEST(PlaceListFile, IdenticalDamagedLinesAreEachCountedAndNamed) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  const std::string good = "\"Good\",1,2,3,4\r\n", typo = "\"Haifa\",34.98,32.8,fifty,2\r\n";
  const auto repeated = [](const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
  };
  std::string firstTen;
  for (int line = 2; line <= 11; ++line) firstTen += "\nline " + std::to_string(line) + ": Type mismatch";
  const struct {
    const char* what;
    std::string text;
    std::string told;
  } cases[] = {
      {"two alike and another", good + good + typo + typo + "\"Acre\",1\r\n",
       "3 lines of brellworl.sav cannot be read. They are left out of the place list and kept in "
       "the file as they stand:\nline 3: Type mismatch\nline 4: Type mismatch\nline 5: Type "
       "mismatch"},
      {"10,000 alike", good + repeated(typo, 10000),
       "10000 lines of brellworl.sav cannot be read. They are left out of the place list and "
       "kept in the file as they stand:" + firstTen + "\nand 9990 more."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadAsANewRun(folder, messages, c.text);
    TellPlaceListDamage();
    ASSERT_EQ(messages->texts.size(), 1u);
    EXPECT_EQ(messages->texts[0], c.told);
    LoadPlaceList();
    TellPlaceListDamage();
    EXPECT_EQ(messages->texts.size(), 1u) << "the same lines again";
    folder.write(kPlaceListFile, typo + c.text);
    LoadPlaceList();
    TellPlaceListDamage();
    ASSERT_EQ(messages->texts.size(), 2u);
    EXPECT_EQ(messages->texts[1], kOneDamagedLine + "line 1: Type mismatch");
  }
}

// A hand edit of the place list between two readings, and the lines the second one tells.
struct HandEdit {
  const char* what;
  std::vector<std::string> reloaded;
  std::vector<int> told;  // line numbers, each of a "Type mismatch"
};

// Keys that runs may draw, many of them: what a reload tells must not hang on the key.
const std::vector<HashKey>& ManyKeys() {
  static const std::vector<HashKey> keys = [] {
    std::mt19937_64 random(70);
    std::vector<HashKey> keys(16);
    for (HashKey& key : keys) key = {random(), random()};
    return keys;
  }();
  return keys;
}

// For each edit and each of ManyKeys(): `first` read in a new run drawing that key and told,
// then the edited lines read again.
void ExpectToldAfterHandEdits(const std::vector<std::string>& first,
                              const std::vector<HandEdit>& edits) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  const auto text = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  };
  for (const HandEdit& edit : edits) {
    SCOPED_TRACE(edit.what);
    std::string told = edit.told.size() == 1
        ? kOneDamagedLine.substr(0, kOneDamagedLine.size() - 1)
        : std::to_string(edit.told.size()) + " lines of brellworl.sav cannot be read. They are "
          "left out of the place list and kept in the file as they stand:";
    for (const int line : edit.told) told += "\nline " + std::to_string(line) + ": Type mismatch";
    const std::vector<std::string> expected =
        edit.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told};
    for (const HashKey& key : ManyKeys()) {
      LoadAsANewRun(folder, messages, text(first), key);
      TellPlaceListDamage();
      ASSERT_EQ(messages->texts.size(), 1u);
      messages->texts.clear();
      folder.write(kPlaceListFile, text(edit.reloaded));
      LoadPlaceList();
      TellPlaceListDamage();
      if (messages->texts != expected) {  // one report for the first key that fails
        ADD_FAILURE() << "key " << key[0] << " " << key[1] << " told "
                      << testing::PrintToString(messages->texts) << "\nexpected "
                      << testing::PrintToString(expected);
        break;
      }
    }
  }
}

// A reload tells the damaged lines that are new since the reading before, each by its own
// line: a copy of a text already told where it was added, a line damaged into the text of one
// that was mended; lines that only moved as lines were added or removed around them are not.
TEST(PlaceListFile, AReloadTellsTheDamagedLinesThatAreNew) {
  const std::string good = R"("Good",1,2,3,4)", typo = R"("Haifa",34.98,32.8,fifty,2)",
                    mended = R"("Haifa",34.98,32.8,50,2)", acre = R"("Acre",35.08,32.93,10,2)",
                    bnei = R"("Bnei Brak",34.83,32.08,30,2)", dan = R"("Dan",35.65,33.25,200,2)";
  const std::vector<std::string> twoCopies{good, acre, typo, bnei, typo, dan, good};
  ExpectToldAfterHandEdits(
      twoCopies,
      {
          {"the same lines", twoCopies, {}},
          {"a copy added before the others", {good, typo, acre, typo, bnei, typo, dan, good}, {2}},
          {"a copy added after the others", {good, acre, typo, bnei, typo, dan, typo, good}, {7}},
          {"a copy added beside another", {good, acre, typo, typo, bnei, typo, dan, good}, {4}},
          {"one mended, another line damaged into its text",
           {good, acre, mended, bnei, typo, dan, typo}, {7}},
          {"records removed and added before and beside them",
           {acre, typo, bnei, dan, typo, dan, good}, {}},
      });
  // Each run draws its own key for the texts' hashes.
  EXPECT_NE(ProgramState{}.placeListDamage.hashKey, ProgramState{}.placeListDamage.hashKey);
}

// A hand edit between two readings: every damaged line it adds is told, a copy beside copies of
// its text too (of identical lines side by side, the later), and no line it leaves as it stood,
// whatever changed just above or below it.
TEST(PlaceListFile, AReloadTellsEveryDamagedLineAHandEditAdds) {
  const std::string good = R"("Good",1,2,3,4)", typo = R"("Haifa",34.98,32.8,fifty,2)",
                    typoMended = R"("Haifa",34.98,32.8,50,2)", acre = R"("Acre",35.08,32.93,10,2)",
                    bad = R"("Safed",35.5,north,900,2)", badMended = R"("Safed",35.5,32.96,900,2)",
                    bnei = R"("Bnei Brak",34.83,32.08,30,2)", cut = R"("Tiberias",35.53)",
                    dan = R"("Dan",35.65,33.25,200,2)", eilat = R"("Eilat",34.95,29.56,10,2)";
  // A pair at lines 2 and 3, a run of three at 5 to 7, one line alone at 9.
  const std::vector<std::string> first{good, typo, typo, acre, bad, bad, bad, bnei, cut, dan};
  ExpectToldAfterHandEdits(
      first,
      {
          {"the same lines", first, {}},
          {"a third copy beside a pair",
           {good, typo, typo, typo, acre, bad, bad, bad, bnei, cut, dan}, {4}},
          {"a copy inside a run of three",
           {good, typo, typo, acre, bad, bad, bad, bad, bnei, cut, dan}, {8}},
          {"a copy beside a pair and one in a run",
           {good, typo, typo, typo, acre, bad, bad, bad, bad, bnei, cut, dan}, {4, 9}},
          {"a record added just above a line",
           {good, typo, typo, acre, bad, bad, bad, bnei, eilat, cut, dan}, {}},
          {"the record just above a line removed",
           {good, typo, typo, acre, bad, bad, bad, cut, dan}, {}},
          {"a record added just above a run",
           {good, typo, typo, acre, eilat, bad, bad, bad, bnei, cut, dan}, {}},
          {"the line below a line mended",
           {good, typo, typoMended, acre, bad, bad, bad, bnei, cut, dan}, {}},
          {"the line above a line mended, a copy of it added at the end",
           {good, typo, typo, acre, badMended, bad, bad, bnei, cut, dan, bad}, {11}},
      });
}

// A record edited between two copies of a damaged line leaves both copies paired with
// themselves, though each kept only one of its clues, and the other's clue is the first's:
// only a line the edit made damaged is told.
TEST(PlaceListFile, ARecordEditedBetweenTwoCopiesTellsOnlyWhatItDamaged) {
  const std::string good = R"("Good",1,2,3,4)", typo = R"("Haifa",34.98,32.8,fifty,2)",
                    acre = R"("Acre",35.08,32.93,10,2)", bad = R"("Safed",35.5,north,900,2)",
                    dan = R"("Dan",35.65,33.25,200,2)";
  ExpectToldAfterHandEdits({good, typo, typo, acre, dan},
                           {
                               {"a record added between them, alike the one after them",
                                {good, typo, acre, typo, acre, dan}, {}},
                           });
  ExpectToldAfterHandEdits(
      {good, typo, acre, typo, acre, dan},
      {
          {"the record between them removed", {good, typo, typo, acre, dan}, {}},
          {"the record between them damaged", {good, typo, bad, typo, acre, dan}, {3}},
          {"the record between them replaced by a third copy",
           {good, typo, typo, typo, acre, dan}, {3}},
      });
}

// Where as many lines pair one way as another, the choice hangs on no key: a line whose record
// below was replaced keeps its own old line (of its stretch between records) rather than a far
// copy followed by a copy, so the copy put in the record's place is told by its own line.
TEST(PlaceListFile, ARecordReplacedByACopyIsToldByItsOwnLineWhateverTheKey) {
  const std::string typo = R"("Haifa",34.98,32.8,fifty,2)", bad = R"("Safed",35.5,north,900,2)",
                    acre = R"("Acre",35.08,32.93,10,2)", dan = R"("Dan",35.65,33.25,200,2)";
  ExpectToldAfterHandEdits(
      {typo, acre, dan, typo, typo},
      {
          {"the first record replaced by a copy", {typo, typo, dan, typo, typo}, {2}},
          {"the first record replaced by another line and a copy",
           {typo, bad, typo, dan, typo, typo}, {2, 3}},
      });
}

// Random hand edits (lines replaced, added, removed) of small lists of a few damaged texts and
// records: every run tells the same lines of the list read again, whatever key it drew.
TEST(PlaceListFile, AReloadTellsTheSameLinesWhateverTheKey) {
  test::TempProgramFolder folder;
  test::ScopedMessageCollector messages;
  // Lines as the loader reads them: two damaged texts, one of them often, and two records.
  const std::string typo = R"("Haifa",34.98,32.8,fifty,2)";
  folder.write(kPlaceListFile, typo + "\r\n" + typo + "\r\n" + R"("Safed",35.5,north,900,2)" +
                                   "\r\n" + R"("Acre",35.08,32.93,10,2)" + "\r\n" +
                                   R"("Dan",35.65,33.25,200,2)" + "\r\n");
  const std::vector<PlaceListLine> kinds = ReadPlaceListFile(ProgramFile(kPlaceListFile));
  ASSERT_EQ(kinds.size(), 5u);
  std::mt19937 random(70);
  const auto line = [&] { return kinds[random() % kinds.size()]; };
  const auto numbered = [](std::vector<PlaceListLine> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].number = int(i + 1);
    return lines;
  };
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<PlaceListLine> first(5 + random() % 5);
    std::generate(first.begin(), first.end(), line);
    std::vector<PlaceListLine> reloaded = first;
    for (int edit = 1 + int(random() % 2); edit > 0; --edit) {
      const auto at = reloaded.begin() + std::ptrdiff_t(random() % reloaded.size());
      const unsigned kind = random() % 3;
      if (kind == 0)
        *at = line();
      else if (kind == 1)
        reloaded.insert(at, line());
      else if (reloaded.size() > 1)
        reloaded.erase(at);
    }
    first = numbered(first);
    reloaded = numbered(reloaded);
    std::vector<std::string> toldUnderFirstKey;
    for (std::size_t k = 0; k < 8; ++k) {
      programState() = ProgramState{};
      programState().placeListDamage.hashKey = ManyKeys()[k];
      NoteDamagedLines(first);
      TellPlaceListDamage();
      messages->texts.clear();
      NoteDamagedLines(reloaded);
      TellPlaceListDamage();
      if (k == 0) toldUnderFirstKey = messages->texts;
      if (messages->texts != toldUnderFirstKey) {
        std::string lines;
        for (const PlaceListLine& l : first) lines += l.text + "\n";
        lines += "read again as\n";
        for (const PlaceListLine& l : reloaded) lines += l.text + "\n";
        FAIL() << "trial " << trial << ": " << lines << testing::PrintToString(messages->texts)
               << "\nunder another key\n" << testing::PrintToString(toldUnderFirstKey);
      }
    }
  }
}

TEST(PlaceListFile, RecordLinesReadBack) {
  const PlaceListRecord r{"Ramat Gan, \"Israel\"", -0.5, 31.78333, 762, 5.75};
  EXPECT_THROW(FormatPlaceListRecord(r), ProgramError);  // no escape for a quote
  EXPECT_THROW(FormatPlaceListRecord({"Ramat\tGan", 1, 2, 3, 4}), ProgramError);
  const PlaceListRecord plain{"Ramat Gan, Israel", -0.5, 31.78333, 762, 5.75};
  EXPECT_EQ(FormatPlaceListRecord(plain), R"("Ramat Gan, Israel",-0.5,31.78333,762,5.75)");
  const PlaceListRecord back = ParsePlaceListRecord(FormatPlaceListRecord(plain));
  EXPECT_EQ(back.name, plain.name);
  EXPECT_EQ(back.longitude, -0.5);
  EXPECT_EQ(back.zone, 5.75);
  // A name of 255 characters, as many as the places window takes, reads back.
  const std::string longest(kPlaceNameMaxLength, 'n');
  EXPECT_EQ(ParsePlaceListRecord('"' + longest + "\",1,2,3,4").name, longest);
  const std::vector<std::string> bad{R"("A",1,2,3)",  R"("A",1,2,3,4,5)", R"(A,1,2,3,4)",
                                     R"("A"x,1,2,3,4)", R"("A",1,,3,4)", R"("Tel "Aviv"",1,2,3,4)",
                                     "\"Tel\tAviv\",1,2,3,4", '"' + longest + "n\",1,2,3,4"};
  for (const std::string& line : bad)
    EXPECT_THROW(ParsePlaceListRecord(line), ProgramError) << line.substr(0, 40);
}

// Appending through the window: the file stays sorted, every record is kept exactly once
// and unchanged, and the list in memory mirrors the file.
class AppendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.showPlaceName = [this](int place, const std::string& name) {
      statusNames_[place] = name;
    };
    services_.saveOrient = [this] { ++orientWrites_; };
    services_.renewPlaces = [this] { ++renewals_; };
    controller_.load();
  }
  void typePlace(int place, const std::string& name, const std::array<std::string, 4>& boxes) {
    controller_.typeName(place, name);
    for (int b = 0; b < 4; ++b) controller_.typeBox(place, Box(b), boxes[b]);
  }
  std::filesystem::path file() const { return ProgramFile(kPlaceListFile); }
  // From a newly loaded window, "Safed" appended for the first place and not taken: the two
  // questions are the only messages.
  void AppendSafedNotTaken() {
    controller_.load();
    typePlace(0, "Safed", {"35.5", "32.96", "900", "2"});
    messages_->texts.clear();
    messages_->answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(controller_.append(0));
    EXPECT_EQ(messages_->texts.size(), 2u);
  }

  test::PlaceListFolder folder_;
  test::ScopedMessageCollector messages_;
  DialogServices services_;
  PlacesController controller_{services_};
  std::array<std::string, 2> statusNames_;
  int orientWrites_ = 0, renewals_ = 0;
};

TEST_F(AppendTest, AppendResortsKeepingEveryRecordOnce) {
  // The places in force: Tiberias from the list, and "Paris " (2.5 E) from the list but shown
  // with the name "Paris", which its record does not bear.
  programState().place1 = {"Tiberias", 35.53, 32.79, -200, 2, 1};
  programState().place2 = {"Paris", 2.5, 48.9, 40, 1, 2};
  controller_.load();
  ASSERT_EQ(controller_.column(1).name, "Paris ");
  controller_.chooseEntry(1, 4);  // in the window, "Paris" (2.35 E), not taken
  typePlace(0, "Bnei Brak", {"34.83", "32.08", "30", "2"});
  messages_->answers = {Answer::Yes, Answer::No};  // append; not as the first place now
  EXPECT_FALSE(controller_.append(0));

  const std::vector<std::string> sorted{
      R"("Bnei Brak",34.83,32.08,30,2)", test::kFixtureLines[2], test::kFixtureLines[3],
      test::kFixtureLines[4], test::kFixtureLines[1], test::kFixtureLines[0]};
  std::string expected;
  for (const std::string& line : sorted) expected += line + "\r\n";
  EXPECT_EQ(folder_.fileText(), expected);
  EXPECT_FALSE(std::filesystem::exists(ProgramFile(kPlaceListTempFile)));

  EXPECT_EQ(List().placeListNames,
            (std::vector<std::string>{"Bnei Brak", "Delhi", "Null Island", "Paris", "Paris ",
                                      "Tiberias"}));
  // The window's rows follow their records; "Paris" and "Paris " trim to the same name.
  EXPECT_EQ(controller_.column(0).selected, 0);
  EXPECT_EQ(controller_.column(0).name, "Bnei Brak");
  EXPECT_EQ(controller_.column(1).selected, 3);
  EXPECT_EQ(controller_.column(1).name, "Paris");
  EXPECT_EQ(controller_.column(1).boxes[Box::kLongitude], "2.35");
  // The places in force follow their own records, whatever the window shows.
  EXPECT_EQ(programState().place1.listIndex, 6);
  EXPECT_EQ(programState().place2.listIndex, 5);
  EXPECT_EQ(statusNames_, (std::array<std::string, 2>{"Tiberias", "Paris "}));
  EXPECT_EQ(renewals_, 0);  // the places change only at Accept

  // Reloading finds the same list.
  LoadPlaceList();
  EXPECT_EQ(List().placeListLast, 5);
  EXPECT_EQ(List().placeListZones[1], 5.5f);
}

TEST_F(AppendTest, AHalfHourZoneStaysThroughTheResortAndIsUsed) {
  typePlace(0, "Mumbai", {"72.83", "18.97", "14", "5.5"});
  messages_->answers = {Answer::Yes, Answer::Yes};  // append, and use it at once
  EXPECT_TRUE(controller_.append(0));
  EXPECT_NE(folder_.fileText().find(R"("Mumbai",72.83,18.97,14,5.5)" "\r\n"),
            std::string::npos);
  EXPECT_EQ(controller_.column(0).boxes[Box::kZone], "5.5");
  EXPECT_EQ(programState().place1.timeZone, 5.5f);
  EXPECT_EQ(programState().place1.name, "Mumbai");
  EXPECT_EQ(programState().place1.listIndex, 2);  // Delhi, Mumbai, Null Island, Paris ...
  EXPECT_EQ(programState().placeList.placeListNames[1], "Mumbai");
  EXPECT_EQ(orientWrites_, 1);
  EXPECT_EQ(renewals_, 1);
}

// The column not appended keeps its name through the re-sort: a name the list does not hold
// stays in its box and is the place's name once the new place is taken; a saved name at its
// coordinates follows its record.
TEST_F(AppendTest, TheOtherColumnKeepsItsNameThroughTheResort) {
  const struct {
    const char *appended, *secondName, *secondLongitude;
    int position;  // of the second place after the re-sort
    const char* name;
    const char* secondLatitude;
  } cases[] = {
      {"Acre", "Kfar Saba", "34.91", 0, "Kfar Saba", "32.18"},
      {"Afula", "Paris", "2.35", 5, "Paris", "48.85"},  // Acre, Afula, Delhi, Null Island, Paris
      {"Arad", "Paris", "2.5", 7, "Paris ", "48.9"},
  };
  const std::array<std::string, 4> firstBoxes[] = {
      {"35.08", "32.93", "10", "2"}, {"35.29", "32.61", "60", "2"}, {"35.21", "31.26", "570", "2"}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(cases[k].secondName);
    controller_.load();
    typePlace(1, cases[k].secondName,
              {cases[k].secondLongitude, cases[k].secondLatitude, "40", "1"});
    typePlace(0, cases[k].appended, firstBoxes[k]);
    messages_->answers = {Answer::Yes, Answer::Yes};  // append, and use it at once
    EXPECT_TRUE(controller_.append(0));
    EXPECT_EQ(programState().place1.name, cases[k].appended);
    EXPECT_EQ(programState().place2.listIndex, cases[k].position);
    EXPECT_EQ(programState().place2.name, cases[k].name);
    EXPECT_EQ(programState().place2.longitude, LeadingNumber(cases[k].secondLongitude));
  }
}

TEST_F(AppendTest, RefusalsLeaveTheFileAlone) {
  const std::string before = folder_.fileText();
  struct Case {
    std::string name;
    std::vector<Answer> answers;
    std::string message;
  };
  const Case cases[] = {
      {"Tel \"Aviv\"", {}, "A place name cannot hold a double quote"},
      {"Tel\tAviv", {}, "A place name cannot hold a control character"},
      {"Tel\nAviv", {}, "A place name cannot hold a control character"},
      {"Tiberias", {Answer::Yes}, "Place with same name already recorded!\nYou must pick an unique name."},
      {"Teveria", {Answer::Yes, Answer::No}, "Same place recorded with different name!"},
      {"Teveria", {Answer::Yes, Answer::Cancel}, "Same place recorded with different name!"},
      {"Teveria", {Answer::No}, "Append this place to the place list?"},
  };
  for (const Case& k : cases) {
    messages_->texts.clear();
    messages_->answers.assign(k.answers.begin(), k.answers.end());
    typePlace(0, k.name, {"35.53", "32.79", "-200", "2"});
    EXPECT_FALSE(controller_.append(0));
    ASSERT_FALSE(messages_->texts.empty());
    EXPECT_EQ(messages_->texts.back().rfind(k.message, 0), 0u) << messages_->texts.back();
    EXPECT_EQ(folder_.fileText(), before) << k.name;
  }
  // The second place's twin of the duplicate-name stop.
  messages_->answers = {Answer::Yes};
  typePlace(1, "Delhi", {"1", "2", "3", "4"});
  EXPECT_FALSE(controller_.append(1));
  EXPECT_EQ(messages_->texts.back(),
            "Place with same name already recorded!\nYou must pick an unique name?");
}

TEST_F(AppendTest, TheSamePlaceUnderANewNameOverwritesTheFirstMatch) {
  // 35.530001 is 35.53 to five decimals; "tiberias" differs from "Tiberias" in case only.
  typePlace(0, "tiberias", {"35.530001", "32.79", "-210", "2"});
  messages_->answers = {Answer::Yes, Answer::Yes, Answer::No};
  EXPECT_FALSE(controller_.append(0));
  EXPECT_EQ(List().placeListLast, 4);
  const auto& names = List().placeListNames;
  EXPECT_EQ(std::count(names.begin(), names.end(), "Tiberias"), 0);
  EXPECT_EQ(names.back(), "tiberias");
  EXPECT_EQ(List().placeListCoords.back()[2], -210);
  EXPECT_EQ(controller_.column(0).selected, 4);
}

TEST_F(AppendTest, AFailedRewriteKeepsThePlaceList) {
  // The sorted copy cannot be written where a folder stands in its way.
  std::filesystem::create_directory(ProgramFile(kPlaceListTempFile));
  typePlace(0, "Safed", {"35.5", "32.96", "900", "2"});
  messages_->answers = {Answer::Yes, Answer::No};
  EXPECT_FALSE(controller_.append(0));
  const auto& texts = messages_->texts;
  ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find(") in procedure ResortPlaces of Form brellplacefm") != std::string::npos;
  }));
  // The appended record is kept, unsorted, with every other one.
  EXPECT_EQ(folder_.fileText(), test::FixtureFileText() + R"("Safed",35.5,32.96,900,2)" "\r\n");
}

// A line that the loader cannot read (not five fields, a name no place could bear, or a zone
// beyond single precision) stays in the file as it stands, where it stands, and keeps its
// position in the list: the append and the re-sort go on around it, and the re-sort's reload
// tells nothing already told.
TEST_F(AppendTest, ALineTheLoaderCannotReadStaysAsItStands) {
  const std::string cases[] = {"\"Broken\",1", "\"Far\",1,2,3,1e308",
                               "\"Kfar\tSaba\",34.91,32.18,40,2"};
  for (const std::string& bad : cases) {
    SCOPED_TRACE(bad);
    folder_.folder().write(kPlaceListFile, test::FixtureFileText() + bad + "\r\n");
    LoadPlaceList();
    TellPlaceListDamage();
    AppendSafedNotTaken();

    const std::vector<std::string> sorted{
        test::kFixtureLines[2], test::kFixtureLines[3], test::kFixtureLines[4],
        test::kFixtureLines[1], R"("Safed",35.5,32.96,900,2)", bad, test::kFixtureLines[0]};
    std::string expected;
    for (const std::string& line : sorted) expected += line + "\r\n";
    EXPECT_EQ(folder_.fileText(), expected);
    EXPECT_EQ(List().placeListNames,
              (std::vector<std::string>{"Delhi", "Null Island", "Paris", "Paris ", "Safed", "",
                                        "Tiberias"}));
    EXPECT_EQ(controller_.column(0).selected, 4);
    EXPECT_EQ(controller_.column(0).name, "Safed");
    EXPECT_EQ(controller_.column(0).boxes[Box::kHeight], "900");
    // The entry of the damaged line cannot be chosen.
    controller_.chooseEntry(0, 5);
    EXPECT_EQ(controller_.column(0).name, "Safed");
  }
}

// A record added by hand before a damaged line already told, then an Append: the re-sort moves
// other records beside the line, which is not told again.
TEST_F(AppendTest, ADamagedLineIsNotToldAgainAfterAHandEditAndAnAppend) {
  const std::string bad = "\"Broken\",1\r\n";
  folder_.folder().write(kPlaceListFile, test::FixtureFileText() + bad);
  LoadPlaceList();
  TellPlaceListDamage();
  folder_.folder().write(kPlaceListFile,
                         R"("Acre",35.08,32.93,10,2)" "\r\n" + test::FixtureFileText() + bad);
  AppendSafedNotTaken();
  EXPECT_EQ(List().placeListNames[6], "");  // the line stayed at its place, between other records
  EXPECT_EQ(List().placeListNames[5], "Safed");
}

TEST(ShippedPlaceList, HoldsTheDefaultPlaceAtItsPosition) {
  test::TempProgramFolder folder;
  std::filesystem::copy_file(std::filesystem::path(BQ_TEST_DATA_DIR) / "program" / kPlaceListFile,
                             folder.path() / kPlaceListFile);
  programState() = ProgramState{};
  LoadPlaceList();
  const PlaceList& list = List();
  ASSERT_GE(list.placeListLast, kDefaultPlaceListIndex - 1);
  const int i = kDefaultPlaceListIndex - 1;
  EXPECT_EQ(list.placeListNames[i], "Jerusalem");
  EXPECT_EQ(list.placeListCoords[i], (std::array<double, 3>{35.21667, 31.78333, 762}));
  EXPECT_EQ(list.placeListZones[i], 2.0f);
  EXPECT_TRUE(std::is_sorted(list.placeListNames.begin(), list.placeListNames.end(),
                             PlaceNameLess));
  // Real zones keep their fractions: India 5.5, Nepal 5.75.
  const auto zoneOf = [&](const std::string& name) {
    const auto at = std::find(list.placeListNames.begin(), list.placeListNames.end(), name);
    return at == list.placeListNames.end() ? -99.0f : list.placeListZones[at - list.placeListNames.begin()];
  };
  EXPECT_EQ(zoneOf("Kolkata"), 5.5f);
  EXPECT_EQ(zoneOf("Kathmandu"), 5.75f);
  EXPECT_EQ(zoneOf("London"), 0.0f);
  EXPECT_EQ(zoneOf("New York"), -5.0f);
}

}  // namespace
}  // namespace bq
