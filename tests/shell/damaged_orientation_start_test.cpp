// Start-up over an orientation file damaged by a hand edit, and what Accept & Record in the
// places window then writes: the reading ends at the first damaged field, which alone is
// reported; what came before it is shown, the rest is the built-in state; and the file
// written back holds what the program shows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/place_list.h"
#include "common/program_folder.h"
#include "dialogs/places_dialog.h"
#include "platform/orientation_file.h"
#include "platform/panel_status_bar.h"
#include "platform/preferences_store.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

// What an earlier run recorded: Jerusalem (173 in the shipped list) facing 200 degrees on a
// fixed view, New York (274) following the sun, a two-hour step every 250 ms, and search
// criteria of its own in the second place's column and the steps.
const std::vector<std::string> kEarlierRun{
    "Brellquarnet program orientation file. Do not erase!",
    "\"03/21/2024\"",
    "\"18:30:00\",0",
    "0,2,0,0,0,250",
    "200,35.21667,31.78333,762,2,173",
    "90,-74.00639,40.71417,0,-5,274",
    "0,0.0001,1,1,0,0,5,8,0,0,0",
    "0,0.5,1,1,0,0,7,8,0,0,0",
    "0,6,0,0,0,6,24,0",
    "5,45,150,1",
    "2,1"};

// The built-in state's lines: a one-hour step every second, both places at Jerusalem facing
// west and east on the moon, and the search window's initial criteria.
constexpr const char* kBuiltInStep = "0,1,0,0,0,1000";
constexpr const char* kBuiltInFirstPlace = "270,35.21667,31.78333,762,2,173";
constexpr const char* kBuiltInSecondPlace = "90,35.21667,31.78333,762,2,173";
constexpr const char* kInitialCriteria = "0,0.0001,1,1,0,0,5,8,0,0,0";
constexpr const char* kInitialPairCriteria = "0,6,0,0,0,6,24,0";
constexpr const char* kInitialSteps = "5,30,150,1";
constexpr const char* kBuiltInViews = "0,0";

std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

// Field `field` (from 0) of a comma-separated line.
std::string Field(const std::string& line, int field) {
  std::istringstream in(line);
  std::string text;
  for (int i = 0; i <= field; ++i) std::getline(in, text, ',');
  return text;
}

struct DamagedStart {
  const char* name;
  std::function<void(std::vector<std::string>&)> damage;
  const char* error;
  std::array<const char*, 2> placeNames;  // as the panes and status bars show them
  int clockInterval;
  std::vector<std::string> written;  // lines 4 to 11 after Accept & Record
};

class DamagedOrientationStartTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
    Preferences prefs;
    prefs.startUp = 0;  // open at the recorded instant, not the computer's clock
    SaveTheSettings(prefs);
  }
};

TEST_F(DamagedOrientationStartTest, TheStartShowsWhatWasReadAndAcceptAndRecordWritesIt) {
  const std::vector<DamagedStart> cases{
      // The first field of line 4 is empty: the date and time are read, nothing after them.
      {"a blank line after line 3",
       [](auto& lines) { lines.insert(lines.begin() + 3, ""); },
       "Error 13 (Type mismatch at line 4 of orient.sav) in procedure SaveOrient of Module "
       "Module1",
       {"Jerusalem", "Jerusalem"},
       1000,
       {kBuiltInStep, kBuiltInFirstPlace, kBuiltInSecondPlace, kInitialCriteria,
        kInitialCriteria, kInitialPairCriteria, kInitialSteps, kBuiltInViews}},
      // "35,21667" gives a longitude of 35 and a latitude of 21667, which no place has: the
      // view azimuth and the longitude are read; no record stands at 35 E, so no name.
      {"decimal commas in line 5",
       [](auto& lines) { lines[4] = "200,35,21667,31,78333,762,2,173"; },
       "Error 380 (Invalid property value at line 5 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       {"", "Jerusalem"},
       250,
       {"0,2,0,0,0,250", "200,35,31.78333,762,2,0", kBuiltInSecondPlace, kInitialCriteria,
        kInitialCriteria, kInitialPairCriteria, kInitialSteps, kBuiltInViews}},
      // The second place's criteria cut after three cells: both places are read, and the
      // criteria up to the cut.
      {"line 8 cut after three numbers", [](auto& lines) { lines[7] = "0,0.5,1"; },
       "Error 62 (Input past end of file at line 8 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       {"Jerusalem", "New York"},
       250,
       {"0,2,0,0,0,250", "200,35.21667,31.78333,762,2,173", "90,-74.00639,40.71417,0,-5,274",
        kInitialCriteria, "0,0.5,1,1,0,0,5,8,0,0,0", kInitialPairCriteria, kInitialSteps,
        kBuiltInViews}},
  };
  const std::filesystem::path file = ProgramFile(kOrientationFile);
  bool started = false;
  for (const DamagedStart& c : cases) {
    SCOPED_TRACE(c.name);
    if (started) Exit();
    std::vector<std::string> lines = kEarlierRun;
    c.damage(lines);
    WriteLines(file, lines);
    messages->texts.clear();
    ASSERT_TRUE(started ? StartAgain() : StartProgram());
    started = true;
    ASSERT_EQ(messages->texts.size(), 2u);  // the small screen's question, then the report
    EXPECT_EQ(messages->texts[1], c.error);

    // Shown: the recorded instant, the step's interval, and each place's name.
    EXPECT_EQ(programState().instant.displayedDate, "03/21/2024");
    EXPECT_EQ(programState().instant.displayedTime, "18:30:00");
    EXPECT_EQ(window->clockTimer().interval(), c.clockInterval);
    EXPECT_EQ(window->firstPlaceLabel()->text().toStdString(), c.placeNames[0]);
    EXPECT_EQ(window->secondPlaceLabel()->text().toStdString(), c.placeNames[1]);
    EXPECT_EQ(window->statusBarNumber(2)->panelText(8).toStdString(), c.placeNames[0]);
    EXPECT_EQ(window->statusBarNumber(3)->panelText(8).toStdString(), c.placeNames[1]);

    // The places window shows the coordinates that Accept & Record then writes.
    messages->texts.clear();
    PlacesDialog* places = OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm");
    ASSERT_TRUE(places);
    for (int place = 0; place < 2; ++place) {
      const std::string& line = c.written[std::size_t(1 + place)];
      EXPECT_EQ(places->nameBox(place)->currentText().toStdString(), c.placeNames[place]);
      EXPECT_EQ(places->box(place, PlacesController::kLongitude)->text().toStdString(),
                Field(line, 1));
      EXPECT_EQ(places->box(place, PlacesController::kLatitude)->text().toStdString(),
                Field(line, 2));
      EXPECT_EQ(places->box(place, PlacesController::kHeight)->text().toStdString(),
                Field(line, 3));
    }
    QTest::mouseClick(places->acceptRecordButton(), Qt::LeftButton);
    EXPECT_TRUE(messages->texts.empty());
    const std::vector<std::string> written = FileLines(file);
    ASSERT_EQ(written.size(), 11u);
    EXPECT_EQ(written[0], kEarlierRun[0]);
    EXPECT_EQ(written[1], "\"03/21/2024\"");
    EXPECT_EQ(Field(written[2], 0), "\"18:30:00\"");
    EXPECT_EQ(std::vector<std::string>(written.begin() + 3, written.end()), c.written);
  }
  // What was written reads back whole.
  messages->texts.clear();
  ASSERT_TRUE(ExitAndStartAgain());
  EXPECT_EQ(messages->texts.size(), 1u);  // the small screen's question alone
  EXPECT_EQ(window->secondPlaceLabel()->text(), "New York");
}

}  // namespace
}  // namespace bq::test
