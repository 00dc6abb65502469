// The search window's two files through the wired program: saving and opening again give
// the same bytes, files damaged before their rows change nothing, files cut short open as far
// as they are whole, the questions as tables of answers, and the refused saves.
#include <QAbstractItemView>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/day_counts.h"
#include "common/place_ranges.h"
#include "common/program_folder.h"
#include "generated_search_files.h"
#include "queued_file_dialogs.h"
#include "search_harness.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SearchFilesWindow : public SearchHarness {
 protected:
  void SetUp() override {
    SearchHarness::SetUp();
    Search().services.nowText = [] { return std::string("12/1/2023 10:00:00 AM"); };
  }
  std::string InFolder(const std::string& name) { return (ProgramFolder() / name).string(); }

  // A moons list of a moon row and a difference row, with its work file; the second place's
  // name holds commas and runs past 35 characters.
  void FixtureResults() {
    programState().place1.name = "Jerusalem";
    programState().place2.name = "Kfar Saba, Central District, Israel (north)";
    programState().place2.timeZone = 2;
    Search().addMoonRow({"Old ", "Jerusalem", "Adar II, 5784", "03/09/2024", "05:40:00", "UT+2",
                         ", 1 day 03:20:00 hms earlier", ", 0 days 22:10:05 hms earlier", ""},
                        0, {});
    Search().addMoonRow({"New ", programState().place2.name, "Nisan, 5784", "04/09/2024",
                         "19:40:00", "UT+2", ", 0 days 10:00:00 hms later",
                         ", 0 days 12:00:00 hms later", ""},
                        0, {});
    Search().addMoonRow({"", "Jerusalem", "", "", "", "", "", "", ", 1 day 10:00:00 hms"}, 0, {});
    Write(ProgramFolder() / "Moons.txt", "moon record 1\r\nmoon record 2\r\n");
    programState().searchProgress.resultsSearchParams = programState().searchParams;
  }
  struct Snapshot {
    int rows;
    std::string moonsWork, moladimWork, place1, place2;
    float zone1;
    Flag dst;
    SearchParamTable params;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    const ProgramState& s = programState();
    return {Search().moonsList().rowCount(), Bytes(ProgramFolder() / "Moons.txt"),
            Bytes(ProgramFolder() / "Search.txt"), s.place1.name, s.place2.name,
            s.place1.timeZone, s.daylightSaving, s.searchParams};
  }
  bool Asked(const std::string& start) {
    for (const std::string& text : messages->texts)
      if (text.rfind(start, 0) == 0) return true;
    return false;
  }

  std::shared_ptr<QueuedDialogs> dialogs = std::make_shared<QueuedDialogs>();

 private:
  InstalledDialogs installed_{dialogs};
};

TEST_F(SearchFilesWindow, MoladimFileFromARealSearchSavesOpensAndSavesAgainByteForByte) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5785, "Tishrey", 5785, "Elul");
  Search().beginSearch();
  ASSERT_TRUE(RunClock(200000));
  ASSERT_EQ(Search().moladimList().rowCount(), 12);
  const std::string work = Bytes(ProgramFolder() / "Search.txt");
  // The file names the place whose test ran, whatever the boxes say at saving.
  Search().setCheckState("firstPlaceSearchBox", 0);
  dialogs->saves = {InFolder("a.sea")};
  Search().saveMoladim();
  const std::string saved = Bytes(ProgramFolder() / "a.sea");
  ASSERT_EQ(saved.rfind("BrellQuarnet moladim file\r\n1,0,\"", 0), 0u) << saved.substr(0, 60);

  Write(ProgramFolder() / "Search.txt", "");
  Search().moladimList().buildColumns();
  dialogs->opens = {InFolder("a.sea")};
  Search().openMoladim();
  EXPECT_EQ(Search().moladimList().rowCount(), 12);
  EXPECT_EQ(Bytes(ProgramFolder() / "Search.txt"), work);
  EXPECT_EQ(programState().searchProgress.moladIndex, 12);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  using L = SearchController::ListId;
  EXPECT_EQ(Search().dropDown(L::StartMonth).items.at(std::size_t(Search().dropDown(L::StartMonth).index)).rfind("Tishrey", 0), 0u);
  EXPECT_EQ(Search().dropDown(L::EndMonth).items.at(std::size_t(Search().dropDown(L::EndMonth).index)).rfind("Elul", 0), 0u);

  dialogs->saves = {InFolder("b.sea")};
  Search().saveMoladim();
  EXPECT_EQ(Bytes(ProgramFolder() / "b.sea"), saved);
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

TEST_F(SearchFilesWindow, ResultsFileSavesOpensAndSavesAgainByteForByte) {
  FixtureResults();
  dialogs->saves = {InFolder("a.ser")};
  Search().saveMoons();
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, -1);
  const std::string saved = Bytes(ProgramFolder() / "a.ser");
  Write(ProgramFolder() / "Moons.txt", "");
  dialogs->opens = {InFolder("a.ser")};
  Search().openMoons();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(Search().moonsList().rowCount(), 3);
  EXPECT_EQ(Search().moonsList().text(1, 1), programState().place2.name);
  EXPECT_EQ(Bytes(ProgramFolder() / "Moons.txt"), "moon record 1\r\nmoon record 2\r\n");
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, 0);
  dialogs->saves = {InFolder("b.ser")};
  Search().saveMoons();
  EXPECT_EQ(Bytes(ProgramFolder() / "b.ser"), saved);
}

TEST_F(SearchFilesWindow, DamagedFilesChangeNothing) {
  FixtureResults();
  programState().searchProgress.searchResultsSaved = -1;
  const std::string p = "\"Jerusalem\",35.21667,31.78333,762,2,0\r\n\"B\",1,2,3,2\r\n";
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"Something else\r\n" + p, "This is not a search results file"},
      {"BrellQuarnet search results file\r\n\"Jerusalem\",35.2,31.7,762,\"UT\",0\r\n",
       "This is not a search results file"},
      {"", "Error encountered in opening file:"},
      {"BrellQuarnet search results file\r\n", "Error encountered in opening file:"},
      {"BrellQuarnet search results file\r\n\"Jerusalem\",35.2,91,762,2,0\r\n\"B\",1,2,3,2\r\n",
       "Error encountered in opening file:"},
      {"BrellQuarnet search results file\r\n" + p, "Error in the file's format detected!"},
      {"BrellQuarnet search results file\r\n" + p + "[Search results]\r\n",
       "Search parameters not found, can't complete opening the file"},
  };
  for (const Case& c : cases) {
    messages->texts.clear();
    Write(ProgramFolder() / "bad.ser", c.bytes);
    const Snapshot before = Take();
    dialogs->opens = {InFolder("bad.ser")};
    messages->answers = {Answer::No};
    Search().openMoons();
    EXPECT_TRUE(Asked(c.message)) << c.bytes;
    EXPECT_TRUE(Take() == before) << c.bytes;
  }
  // A moladim file without records: its error, and the moons list, places and parameters stay.
  Write(ProgramFolder() / "bad.sea", "BrellQuarnet moladim file\r\n1,0,\"Jerusalem\",35.2,31.7,762,2,0\r\n");
  const Snapshot before = Take();
  messages->texts.clear();
  dialogs->opens = {InFolder("bad.sea")};
  Search().openMoladim();
  EXPECT_TRUE(Asked("Error encountered in opening file:"));
  EXPECT_TRUE(Take() == before);
}

// A pipe or a device chosen in the open dialog would be read for ever: it is refused at once.
TEST_F(SearchFilesWindow, APipeOrADeviceIsRefusedAtOnce) {
  FixtureResults();
  programState().searchProgress.searchResultsSaved = -1;
  const std::string pipe = InFolder("pipe.ser");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    for (const bool moladim : {false, true}) {
      messages->texts.clear();
      const Snapshot before = Take();
      dialogs->opens = {path};
      if (moladim)
        Search().openMoladim();
      else
        Search().openMoons();
      EXPECT_TRUE(Asked("Error encountered in opening file:")) << path;
      EXPECT_TRUE(Take() == before) << path;
    }
  }
}

TEST_F(SearchFilesWindow, PlacesAndParametersQuestionsAsTablesOfAnswers) {
  FixtureResults();
  dialogs->saves = {InFolder("a.ser")};
  Search().saveMoons();
  const Snapshot saved = Take();
  struct Case {
    std::deque<Answer> answers;
    bool opens;
    bool adopts;
    int questions;
  } placeCases[] = {{{Answer::Yes}, true, false, 1},
                    {{Answer::No}, false, false, 1},
                    {{Answer::Cancel}, false, false, 1}};
  for (const Case& c : placeCases) {
    programState().place1.name = "Elsewhere";
    Search().moonsList().buildColumns();
    messages->texts.clear();
    messages->answers = c.answers;
    dialogs->opens = {InFolder("a.ser")};
    Search().openMoons();
    EXPECT_EQ(int(messages->texts.size()), c.questions);
    EXPECT_EQ(programState().place1.name, c.opens ? "Jerusalem" : "Elsewhere");
    EXPECT_EQ(Search().moonsList().rowCount(), c.opens ? saved.rows : 0);
  }
  programState().place1.name = "Jerusalem";
  const SearchParamTable fileTable = programState().searchParams;
  const Case parameterCases[] = {
      {{Answer::Yes}, true, true, 1},
      {{Answer::Cancel}, true, false, 1},
      {{Answer::No, Answer::Ok}, false, false, 2},
      {{Answer::No, Answer::Cancel, Answer::Yes}, true, true, 3},
  };
  for (const Case& c : parameterCases) {
    programState().searchParams.cells[6] = 9;  // the solar depression in force differs
    Search().loadSearchForms();
    Search().moonsList().buildColumns();
    programState().searchProgress.searchResultsSaved = -1;
    messages->texts.clear();
    messages->answers = c.answers;
    dialogs->opens = {InFolder("a.ser")};
    Search().openMoons();
    EXPECT_EQ(int(messages->texts.size()), c.questions);
    EXPECT_EQ(programState().searchParams.cells[6], c.adopts ? fileTable.cells[6] : 9);
    EXPECT_EQ(Search().control("firstSolarDepressionText").text, c.adopts ? "5" : "9");
    EXPECT_EQ(Search().moonsList().rowCount(), c.opens ? saved.rows : 0);
  }
}

TEST_F(SearchFilesWindow, UnsavedResultsYesSavesAndOpensNothing) {
  FixtureResults();
  dialogs->saves = {InFolder("unsaved.ser")};
  dialogs->opens = {InFolder("other.ser")};
  messages->answers = {Answer::Yes};
  Search().openMoons();
  EXPECT_TRUE(Asked("Do you want to first save the present search results"));
  EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / "unsaved.ser"));
  EXPECT_EQ(dialogs->opens.size(), 1u);  // the open dialog never came
}

TEST_F(SearchFilesWindow, RefusedSavesOnlyBeepAndAFailedSaveKeepsTheOldFile) {
  int beeps = 0;
  QObject::connect(&Search(), &SearchController::beeped, [&] { ++beeps; });
  Search().saveMoons();  // empty list
  FixtureResults();
  std::filesystem::remove(ProgramFolder() / "Moons.txt");
  Search().saveMoons();  // no work file
  Write(ProgramFolder() / "Moons.txt", "x\r\n");
  programState().windows.moladSearchRunning = -1;
  Search().saveMoons();  // a search running
  programState().windows.moladSearchRunning = 0;
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(dialogs->saveDialogs, 0);
  EXPECT_TRUE(messages->texts.empty());

  // Overwrite: No brings the dialog back, Yes overwrites.
  Write(ProgramFolder() / "old.ser", "old contents");
  dialogs->saves = {InFolder("old.ser"), InFolder("old.ser")};
  messages->answers = {Answer::No, Answer::Yes};
  Search().saveMoons();
  EXPECT_EQ(dialogs->saveDialogs, 2);
  EXPECT_NE(Bytes(ProgramFolder() / "old.ser"), "old contents");

  // A folder that cannot be written: the old file stays, the flag too.
  programState().searchProgress.searchResultsSaved = 0;
  dialogs->saves = {InFolder("no such folder/x.ser")};
  messages->texts.clear();
  Search().saveMoons();
  // Committing the file failed: the box of a file error, with its number.
  EXPECT_TRUE(Asked("Error encountered in opening file:\nError Number:  75"));
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, 0);
}

// A moladim file of place `number` with one record of Tishrey 5784 in zone +2.
std::string MoladimFixture(int number, const std::string& name, const std::string& zone,
                           int dst) {
  std::string date = "09/15/2023", time = "03:41:00";
  double days = 0;
  std::int16_t dayOfYear = 0;
  DaysSinceJ2000Text(date, time, 2.0f, days, dayOfYear);
  std::ostringstream text;
  text.precision(15);
  text << "BrellQuarnet moladim file\r\n" << number << ",2,\"" << name << "\",35.2,31.7,762,"
       << zone << "," << dst << "\r\n\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\"," << days
       << ",\"UT+2 , 0 days 01:00:00 hms later\"," << days - 0.04 << "\r\n";
  return text.str();
}

TEST_F(SearchFilesWindow, MoladimPlaceQuestionDaylightFlagMethodAndAutoRun) {
  ProgramState& s = programState();
  s.place1.name = "Jerusalem";
  s.place2.name = "Haifa";
  s.place2.timeZone = 2;
  s.daylightSaving = 0;
  // The second place differs: the second place's question; No changes nothing.
  Write(ProgramFolder() / "m.sea", MoladimFixture(2, "Eilat", "2", -1));
  dialogs->opens = {InFolder("m.sea")};
  messages->answers = {Answer::No};
  Search().openMoladim();
  EXPECT_TRUE(Asked("The places of the saved moladim file and the current places don't "
                    "coincide!\nThe saved 2nd place of the moladim file is: Eilat\nYou must "
                    "change the location of the second place"));
  EXPECT_EQ(s.place2.name, "Haifa");
  EXPECT_EQ(Search().moladimList().rowCount(), 0);
  // Yes takes the place over but not its daylight flag; the method option follows the file.
  messages->texts.clear();
  dialogs->opens = {InFolder("m.sea")};
  Search().openMoladim();
  EXPECT_EQ(s.place2.name, "Eilat");
  EXPECT_EQ(s.daylightSaving, 0);
  EXPECT_EQ(s.searchParams.cells[21], 2);
  EXPECT_EQ(Search().moladimList().rowCount(), 1);
  // The place agrees (zone 5.3 read in single precision is the place's 5.3, which a double
  // compare would not find): no question, the file's daylight flag is taken; auto-run
  // presses step 2.
  s.place2.timeZone = 5.3f;
  int stepTwo = 0;
  Search().runStepTwo = [&] { ++stepTwo; };
  s.prefs.autoRun = 1;
  s.searchProgress.candidateIndex = 5;
  messages->texts.clear();
  Write(ProgramFolder() / "m.sea", MoladimFixture(2, "Eilat", "5.3", -1));
  dialogs->opens = {InFolder("m.sea")};
  Search().openMoladim();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(s.daylightSaving, -1);
  EXPECT_EQ(stepTwo, 1);
  EXPECT_EQ(s.searchProgress.candidateIndex, 0);  // a halted step 2 is dropped
}

TEST_F(SearchFilesWindow, OpeningIsRefusedDuringASearchAndABadRowIsReportedAndLeftOut) {
  programState().windows.moonSearchRunning = -1;
  dialogs->opens = {InFolder("x.ser")};
  Search().openMoons();
  Search().openMoladim();
  EXPECT_EQ(dialogs->opens.size(), 1u);  // no dialog came
  programState().windows.moonSearchRunning = 0;

  programState().place1.name = "Jerusalem";
  programState().place2.name = "B";
  programState().place2.timeZone = 2;
  programState().prefs.strictFormat = 1;
  const std::string head = "BrellQuarnet search results file -- Format Version 2.0 --\r\n"
                           "\"Jerusalem\",35.2,31.7,762,2,0\r\n\"B\",1,2,3,2\r\n";
  Write(ProgramFolder() / "rows.ser",
        head + "[Search results]\r\nOld ,Jerusalem,Adar, 5784,02/09/2024,06:00:00,UT+2,a,b,\r\n"
               "Old ,too,few\r\n[Moons.txt]\r\n[Search Parameters]\r\n"
               "0,0.0001,1,1,0,0,5,8,0,0,0\r\n0,0.0001,1,1,0,0,5,8,0,0,0\r\n"
               "0,6,0,0,0,6,24,0\r\n5,30,150,1\r\n");
  messages->texts.clear();
  dialogs->opens = {InFolder("rows.ser")};
  Search().openMoons();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("in line 6"), std::string::npos) << messages->texts[0];
  EXPECT_NE(messages->texts[0].find("ParseMoonInfo"), std::string::npos);
  EXPECT_EQ(Search().moonsList().rowCount(), 1);

  // With strictFormat 0 a file without sections opens to an empty list, asking nothing.
  programState().prefs.strictFormat = 0;
  programState().searchProgress.searchResultsSaved = -1;
  Write(ProgramFolder() / "bare.ser", head);
  messages->texts.clear();
  dialogs->opens = {InFolder("bare.ser")};
  Search().openMoons();
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(Search().moonsList().rowCount(), 0);
}

TEST_F(SearchFilesWindow, APlaceNameWithADoubleQuoteIsRefusedAtSavingAndAtStepOne) {
  FixtureResults();
  programState().place2.name = "The \"Old\" City";
  dialogs->saves = {InFolder("q.ser")};
  Search().saveMoons();
  EXPECT_EQ(dialogs->saveDialogs, 0);
  EXPECT_TRUE(Asked("The place name The \"Old\" City holds a double quote"));
  messages->texts.clear();
  Search().setCheckState("firstPlaceSearchBox", 1);
  Search().beginSearch();
  EXPECT_TRUE(Asked("The place name The \"Old\" City holds a double quote"));
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
}

TEST_F(SearchFilesWindow, ANameLongerThanTheNameBoxTakesIsRefusedBeforeAnyQuestion) {
  FixtureResults();
  programState().searchProgress.searchResultsSaved = -1;
  const std::string huge(10'000'000, 'n');
  struct Case {
    std::string file, bytes;
  } cases[] = {
      {"long.ser", "BrellQuarnet search results file -- Format Version 2.0 --\r\n\"" + huge +
                       "\",35.2,31.7,762,2,0\r\n\"B\",1,2,3,2\r\n[Search results]\r\n"},
      {"long.sea", "BrellQuarnet moladim file\r\n1,0,\"" + huge + "\",35.2,31.7,762,2,0\r\n" +
                       "\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\",100,\"UT+2 , x\",99\r\n"},
  };
  for (const Case& c : cases) {
    Write(ProgramFolder() / c.file, c.bytes);
    const Snapshot before = Take();
    messages->texts.clear();
    dialogs->opens = {InFolder(c.file)};
    if (c.file.ends_with(".ser")) Search().openMoons();
    else Search().openMoladim();
    ASSERT_EQ(messages->texts.size(), 1u) << c.file;
    EXPECT_TRUE(Asked("Error encountered in opening file:\nError Number:  380\n"
                      "Invalid property value in line 2"))
        << messages->texts[0].substr(0, 300);
    EXPECT_LT(messages->texts[0].size(), 300u);
    EXPECT_TRUE(Take() == before) << c.file;
  }
}

TEST_F(SearchFilesWindow, TheQuestionsCutANameFromAFile) {
  programState().place1.name = "Jerusalem";
  programState().place2.name = "B";
  programState().prefs.strictFormat = 0;
  const std::string name(kPlaceNameMaxLength, 'n');
  const std::string cut = std::string(60, 'n') + "\u2026\n";
  Write(ProgramFolder() / "named.ser",
        "BrellQuarnet search results file -- Format Version 2.0 --\r\n\"" + name +
            "\",35.2,31.7,762,2,0\r\n\"" + name + "\",1,2,3,2\r\n");
  Write(ProgramFolder() / "named.sea", MoladimFixture(1, name, "2", 0));
  for (const std::string file : {"named.ser", "named.sea"}) {
    messages->texts.clear();
    messages->answers = {Answer::No};
    dialogs->opens = {InFolder(file)};
    if (file.ends_with(".ser")) Search().openMoons();
    else Search().openMoladim();
    ASSERT_EQ(messages->texts.size(), 1u) << file;
    EXPECT_NE(messages->texts[0].find("file is: " + cut), std::string::npos)
        << messages->texts[0];
    EXPECT_LT(messages->texts[0].size(), 500u);
  }
}

TEST_F(SearchFilesWindow, AThousandUnreadableRowsGiveOneMessage) {
  programState().place1.name = programState().place2.name = "Jerusalem";
  programState().place2.timeZone = 2;
  programState().prefs.strictFormat = 0;
  std::string bytes = "BrellQuarnet search results file -- Format Version 2.0 --\r\n"
                      "\"Jerusalem\",35.21667,31.78333,762,2,0\r\n"
                      "\"Jerusalem\",35.21667,31.78333,762,2\r\n\r\n[Search results]\r\n\r\n";
  for (int i = 0; i < 1000; ++i) bytes += "Old,x\r\n";
  Write(ProgramFolder() / "bad rows.ser", bytes);
  dialogs->opens = {InFolder("bad rows.ser")};
  Search().openMoons();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("in line 7; 1000 rows left out"), std::string::npos)
      << messages->texts[0];
  EXPECT_EQ(Search().moonsList().rowCount(), 0);
}

TEST_F(SearchFilesWindow, NamesTheFilesCannotKeepAreRefusedAtSaving) {
  struct Case {
    std::string name, fault;
  } cases[] = {
      {"Kfar\nSaba", "holds a control character"},
      {"Kfar\tSaba", "holds a control character"},
      {std::string(kPlaceNameMaxLength + 1, 'n'), "is longer than 255 characters"},
  };
  for (const Case& c : cases) {
    FixtureResults();
    Write(ProgramFolder() / "Search.txt", "x\r\n");
    Search().addMoladRow({"Tishrey, 5784", "09/15/2023", "03:41:00", "UT+2", "x"});
    programState().place1.name = c.name;
    messages->texts.clear();
    dialogs->saves = {InFolder("x.ser"), InFolder("x.sea")};
    Search().saveMoons();
    Search().saveMoladim();
    EXPECT_EQ(dialogs->saveDialogs, 0);
    ASSERT_EQ(messages->texts.size(), 2u);
    for (const std::string& text : messages->texts) {
      EXPECT_NE(text.find(c.fault), std::string::npos) << text;
      EXPECT_LT(text.size(), 300u);
    }
  }
}

// The older layout's rows, and a row whose month ends in a tab, that did not read back
// after a save: each file opens, saves, opens to the same rows and saves the same bytes. The
// older layout's fields are cut at characters: a no-break space between date and time, or a
// right-to-left mark after "= ", in UTF-8 or in Windows-1255, is not cut in two.
TEST_F(SearchFilesWindow, EveryResultsFileThatOpensSavesAsItReads) {
  programState().prefs.strictFormat = 0;
  const std::string head = "\r\n\"A\",0,0,0,0,0\r\n\"B\",0,0,0,0\r\n[Search results]\r\n";
  const std::string older = "BrellQuarnet search results file" + head;
  struct Case {
    std::string bytes;
    MoonListRow row;
  } cases[] = {
      {older + "X first visible at 12/01/2024 18:55:00 UT+2\r\ne\r\na\r\n",
       {"New", "", "", "12/01/2024", "18:55:00", "UT+2", "e", "a", ""}},
      {older + "P Old moon of Adar, 5784, x last visible at 03/09/2024 05:40:00 UT+2\r\ne\r\na\r\n",
       {"Old", "P", "Adar, 5784; x", "03/09/2024", "05:40:00", "UT+2", "e", "a", ""}},
      {older + "P Old moon of Adar, 5784 last visible at 03/09/2024 05,40:00 UT+2\r\ne\r\na\r\n",
       {"Old", "P", "Adar, 5784", "03/09/2024", "05;40:00", "UT+2", "e", "a", ""}},
      {older + "P Old moon of Adar, 5784 last visible at 03/09/2024\xC2\xA0" "05:40:00 UT+2\r\n"
               "e\r\na\r\n",
       {"Old", "P", "Adar, 5784", "03/09/2024\u00A0", "05:40:00", "UT+2", "e", "a", ""}},
      {older + "P Old moon of Adar, 5784 last visible at 03/09/2024\xA0" "05:40:00 UT+2\r\n"
               "e\r\na\r\n",
       {"Old", "P", "Adar, 5784", "03/09/2024\u00A0", "05:40:00", "UT+2", "e", "a", ""}},
      {older + "Time Difference = \xE2\x80\x8F, 1 day 10:00:00 hms\r\n",
       {"", "", "", "", "", "", "", "", "1 day 10:00:00 hms"}},
      {older + "Time Difference = \xFD, 1 day 10:00:00 hms\r\n",
       {"", "", "", "", "", "", "", "", "1 day 10:00:00 hms"}},
      {"BrellQuarnet search results file -- Format Version 2.0 --" + head +
           "         ,P,M,\t,d,t,z,e,a,n\r\n",
       {"", "P,M", "", "d", "t", "z", "e", "a", "n"}},
  };
  for (const Case& c : cases) {
    Write(ProgramFolder() / "case.ser", c.bytes);
    messages->texts.clear();
    messages->answers = {Answer::Yes};  // take the file's places
    dialogs->opens = {InFolder("case.ser")};
    programState().searchProgress.searchResultsSaved = -1;
    Search().openMoons();
    ASSERT_EQ(Search().moonsList().rowCount(), 1) << c.bytes;
    const std::vector<MoonListRow> opened = Search().moonRows();
    EXPECT_EQ(opened.front(), c.row) << c.bytes;
    dialogs->saves = {InFolder("first.ser")};
    Search().saveMoons();
    dialogs->opens = {InFolder("first.ser")};
    Search().openMoons();
    EXPECT_EQ(Search().moonRows(), opened) << c.bytes;
    dialogs->saves = {InFolder("second.ser")};
    Search().saveMoons();
    EXPECT_EQ(Bytes(ProgramFolder() / "second.ser"), Bytes(ProgramFolder() / "first.ser"));
    for (const std::string& text : messages->texts)  // at most the places question
      EXPECT_EQ(text.rfind("The places of the saved", 0), 0u) << text;
    std::filesystem::remove(ProgramFolder() / "first.ser");
    std::filesystem::remove(ProgramFolder() / "second.ser");
  }
}

// The lines of `bytes` split at CR LF, and joined again.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}
std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Stored parameters that the search window would never let in (no option button gives a
// molad option or a separation reference of 3, nor a molad option of 40000; a step of 1e-300 minutes never moves the clock, so the search
// would never end) are reported, naming the line, and keep the window's values; the other
// cells are offered as usual. A step of 0 (a table never recorded) keeps it without a word.
TEST_F(SearchFilesWindow, StoredParametersTheWindowRefusesKeepItsValues) {
  FixtureResults();
  dialogs->saves = {InFolder("a.ser")};
  Search().saveMoons();
  const std::vector<std::string> saved = CrLfLines(Bytes(ProgramFolder() / "a.ser"));
  const auto section = std::find(saved.begin(), saved.end(), "[Search Parameters]");
  ASSERT_NE(section, saved.end());
  const std::size_t first = std::size_t(section - saved.begin()) + 1;  // index of its line 1
  const SearchParamTable inForce = programState().searchParams;
  struct Case {
    std::size_t line;  // 0 to 3 of the section
    std::string text;
    bool otherCellDiffers;  // the solar depression differs too: the question comes
    std::vector<int> kept;
    std::string report;  // "" when none
  } cases[] = {
      {0, "0,0.0001,1,1,0,0,5,8,0,0,3", false, {10}, "1 parameter keeps its value"},
      {1, "0,0.0001,1,1,0,0,5,8,0,0,40000", true, {21}, "1 parameter keeps its value"},
      {2, "0,6,0,0,0,6,24,3", true, {32}, "1 parameter keeps its value"},
      {3, "1e-300,1e-300,1e-300,1e-300", true, {33, 34, 35, 36}, "4 parameters keep their values"},
      {3, "0,30,150,0", true, {33, 36}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = saved;
    lines[first + c.line] = c.text;
    if (c.otherCellDiffers) lines[first] = "0,0.0001,1,1,0,0,9,8,0,0,0";  // cell 6: 9
    Write(ProgramFolder() / "b.ser", CrLfText(lines));
    programState().searchParams = inForce;
    Search().loadSearchForms();
    programState().searchProgress.searchResultsSaved = -1;
    messages->texts.clear();
    messages->answers = {Answer::Yes};  // use the recorded parameters
    dialogs->opens = {InFolder("b.ser")};
    Search().openMoons();
    const std::size_t reports = c.report.empty() ? 0 : 1;
    ASSERT_EQ(messages->texts.size(), reports + (c.otherCellDiffers ? 1 : 0));
    if (reports == 1) {
      EXPECT_EQ(messages->texts[0],
                "Error 380 (Invalid property value in line " +
                    std::to_string(first + c.line + 1) + "; " + c.report +
                    " in force) in procedure cmdOpenMoons_Click of Form BrellSearchfm");
    }
    const SearchParamTable& p = programState().searchParams;
    EXPECT_EQ(p.cells[6], c.otherCellDiffers ? 9 : inForce.cells[6]);
    for (int cell : c.kept) EXPECT_EQ(p.cells[std::size_t(cell)], inForce.cells[std::size_t(cell)]);
    EXPECT_EQ(Search().control("firstLitFractionOption").value, 1);
    EXPECT_EQ(Search().control("nearStepText").text, "5");
    EXPECT_EQ(Search().moonsList().rowCount(), 3);  // the opening went on
  }
}

// A file cut short, opened by its button after a whole file: its whole rows, and none of the
// other file's, fill the list, and then the error box names the line where the reading ended.
// A moladim file cut inside its last record (the fourth, or the only one), with step 2 to
// follow at once: the work file holds the whole records and step 2 does not start.
TEST_F(SearchFilesWindow, ACutMoladimFileOpenedAfterAWholeOneShowsItsOwnWholeRows) {
  ProgramState& s = programState();
  s.place1.name = "Jerusalem";
  s.place1.timeZone = 2;
  s.daylightSaving = 0;
  s.prefs.autoRun = 1;
  int stepTwo = 0;
  Search().runStepTwo = [&] { ++stepTwo; };
  Write(ProgramFolder() / "whole.sea", MoladimFixture(1, "Jerusalem", "2", 0));
  const struct {
    int records, line;
  } cases[] = {{4, 6}, {1, 3}};
  for (const auto& [records, line] : cases) {
    SCOPED_TRACE(records);
    dialogs->opens = {InFolder("whole.sea")};
    Click("openMoladimButton");
    ASSERT_EQ(Search().moladimList().rowCount(), 1);
    ASSERT_EQ(Search().moladimList().text(0, 0), "Tishrey, 5784");
    ASSERT_EQ(stepTwo, 1);

    const std::vector<MoladListRow> rows =
        WriteGeneratedMoladimFile(InFolder("cut.sea"), records);
    const std::vector<std::string> lines = CrLfLines(Bytes(ProgramFolder() / "cut.sea"));
    ASSERT_EQ(lines.size(), std::size_t(2 + records));
    std::vector<std::string> cut = lines;
    cut.back().resize(cut.back().size() / 2);
    Write(ProgramFolder() / "cut.sea", CrLfText(cut));
    messages->texts.clear();
    dialogs->opens = {InFolder("cut.sea")};
    Click("openMoladimButton");

    const ResultList& list = Search().moladimList();
    ASSERT_EQ(list.rowCount(), records - 1);
    for (int r = 0; r < records - 1; ++r) {
      const MoladListRow& row = rows[std::size_t(r)];
      EXPECT_EQ((std::vector<std::string>{list.text(r, 0), list.text(r, 1), list.text(r, 2),
                                          list.text(r, 3), list.text(r, 4)}),
                (std::vector<std::string>{row.label, row.date, row.time, row.zone,
                                          row.difference}));
    }
    EXPECT_EQ(Child<QAbstractItemView>(Window(), "moladimList")->model()->rowCount(),
              records - 1);
    EXPECT_EQ(s.searchProgress.moladIndex, records - 1);
    EXPECT_EQ(Bytes(ProgramFolder() / "Search.txt"),
              CrLfText({lines.begin() + 2, lines.end() - 1}));
    EXPECT_EQ(messages->texts,
              std::vector<std::string>{
                  "Error encountered in opening file:\nError Number:  13\nType mismatch in line " +
                  std::to_string(line) +
                  "\n(A file error probably indicates an incompatible file format-try editing "
                  "the file.)"});
    EXPECT_EQ(stepTwo, 1);
    stepTwo = 0;
  }
}

// A results file whose last two parameter lines are cut off: its rows fill the list in place
// of the whole file's, no parameters question comes, and the parameters in force stay (a save
// writes them).
TEST_F(SearchFilesWindow, AResultsFileCutInItsParametersOpenedAfterAWholeOneShowsItsOwnRows) {
  FixtureResults();
  dialogs->saves = {InFolder("whole.ser")};
  Search().saveMoons();
  const std::vector<MoonListRow> rows = WriteGeneratedResultsFile(InFolder("cut.ser"), 7);
  std::vector<std::string> lines = CrLfLines(Bytes(ProgramFolder() / "cut.ser"));
  lines.resize(lines.size() - 2);
  ASSERT_EQ(lines[lines.size() - 3], "[Search Parameters]");
  Write(ProgramFolder() / "cut.ser", CrLfText(lines));
  const SearchParamTable inForce = programState().searchParams;

  dialogs->opens = {InFolder("whole.ser")};
  Click("openMoonsButton");
  ASSERT_EQ(Search().moonsList().rowCount(), 3);
  ASSERT_EQ(Search().moonsList().text(0, 2), "Adar II, 5784");
  messages->texts.clear();
  messages->answers = {Answer::No};  // do not save the list shown first
  dialogs->opens = {InFolder("cut.ser")};
  Click("openMoonsButton");

  EXPECT_EQ(Search().moonRows(), rows);
  EXPECT_EQ(Child<QAbstractItemView>(Window(), "moonsList")->model()->rowCount(), 7);
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_TRUE(Asked("Do you want to first save the present search results"));
  EXPECT_EQ(messages->texts[1],
            "Error encountered in opening file:\nError Number:  62\nInput past end of file in "
            "line " + std::to_string(lines.size() + 1) +
                "\n(A file error probably indicates an incompatible file format--try editing "
                "the file.)");
  EXPECT_TRUE(programState().searchParams == inForce);
  EXPECT_TRUE(programState().searchProgress.resultsSearchParams == inForce);
}

// A results file of an older version, whose place name is in the Hebrew code page
// Windows-1255 (one byte a letter, the table's columns counted in those letters), shows the
// name and saves again byte for byte.
TEST_F(SearchFilesWindow, AWindows1255ResultsFileSavesByteForByte) {
  FixtureResults();
  dialogs->saves = {InFolder("a.ser")};
  Search().saveMoons();
  // "Jerusalem" and "עיר הקודש" both have nine letters.
  const std::string hebrew1255 = "\xF2\xE9\xF8\x20\xE4\xF7\xE5\xE3\xF9";
  std::string bytes = Bytes(ProgramFolder() / "a.ser");
  for (std::size_t at; (at = bytes.find("Jerusalem")) != std::string::npos;)
    bytes.replace(at, 9, hebrew1255);
  Write(ProgramFolder() / "hebrew.ser", bytes);

  messages->answers = {Answer::Yes};  // take the file's places
  dialogs->opens = {InFolder("hebrew.ser")};
  Search().openMoons();
  ASSERT_EQ(Search().moonsList().rowCount(), 3);
  EXPECT_EQ(Search().moonsList().text(0, 1), "עיר הקודש");
  EXPECT_EQ(programState().place1.name, "עיר הקודש");
  dialogs->saves = {InFolder("again.ser")};
  Search().saveMoons();
  EXPECT_EQ(Bytes(ProgramFolder() / "again.ser"), bytes);
}

// A zone that takes more than seven digits ("5.7444444": 5 h 44 min 40 s) is written so that
// it reads back as the same single: the program's own saves reopen without the places
// question.
TEST_F(SearchFilesWindow, ZonesReadBackFromTheProgramsOwnSaves) {
  programState().place1.timeZone = 5.7444444f;
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5785, "Tishrey", 5785, "Tishrey");
  Search().beginSearch();
  ASSERT_TRUE(RunClock(200000));
  ASSERT_EQ(Search().moladimList().rowCount(), 1);
  messages->texts.clear();
  dialogs->saves = {InFolder("zone.sea")};
  Search().saveMoladim();
  EXPECT_NE(Bytes(ProgramFolder() / "zone.sea").find(",5.7444444,"), std::string::npos);
  dialogs->opens = {InFolder("zone.sea")};
  Search().openMoladim();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(Search().moladimList().rowCount(), 1);

  FixtureResults();
  programState().place2.timeZone = 5.7444444f;
  dialogs->saves = {InFolder("zone.ser")};
  Search().saveMoons();
  dialogs->opens = {InFolder("zone.ser")};
  Search().openMoons();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(Search().moonsList().rowCount(), 3);
}

// The search window with SIGXFSZ at its default (which ends the process) until the program's
// start-up sets it.
class SaveUnderAFileSizeLimit : public SearchFilesWindow {
 protected:
  void SetUp() override {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
    SearchFilesWindow::SetUp();
  }
};

// Restores the file size limit it found, whatever the test does meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// A save that reaches the limit fails with EFBIG instead of ending the program: its usual
// error, the old file whole, and the program goes on.
TEST_F(SaveUnderAFileSizeLimit, ReportsItsErrorKeepsTheOldFileAndGoesOn) {
  FixtureResults();
  Write(ProgramFolder() / "old.ser", "old contents");
  dialogs->saves = {InFolder("old.ser")};
  messages->answers = {Answer::Yes};  // overwrite
  {
    const FileSizeLimit limit(512);
    Search().saveMoons();
  }
  EXPECT_TRUE(Asked("Error encountered in opening file:\nError Number:  75"));
  EXPECT_EQ(Bytes(ProgramFolder() / "old.ser"), "old contents");
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, 0);

  dialogs->saves = {InFolder("old.ser")};
  messages->answers = {Answer::Yes};
  Search().saveMoons();
  EXPECT_GT(Bytes(ProgramFolder() / "old.ser").size(), 512u);
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, -1);
}

}  // namespace
}  // namespace bq::test
