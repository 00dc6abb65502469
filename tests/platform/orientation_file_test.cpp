/*
 * Tests SaveOrient, which in mode 0 writes the program's recorded state to orient.sav in the
 * program folder and in mode 1 reads that file back into programState(); other modes do nothing.
 * SetUp resets the shared ProgramState so each test starts from the fresh defaults, and the
 * fixture's temporary folders and message collector receive the file, the places' names and any
 * error report. Reading tests build a sound file from GoodLines, damage it, read it, and check
 * that the first bad field ends the reading, with exactly one message naming the error number and
 * the file line.
 */
#include "platform/orientation_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

// Reads in binary so the CR LF line ends reach the comparison unchanged.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class OrientationFileTest : public ::testing::Test {
 protected:
  // programState() is shared global state, so values left by an earlier test would otherwise be
  // written or compared here.
  void SetUp() override { programState() = ProgramState{}; }
  // The file SaveOrient writes to and reads from in the temporary program folder.
  std::string written() { return FileText(folder_.path() / "orient.sav"); }
  test::TempProgramFolder folder_;
  test::TempSettingsFolder settings_;  // the places' names kept beside the file
  test::ScopedMessageCollector messages_;
};

// A fresh start writes the recorded defaults: one-hour step every second, views west and east
// on the moon, and the search window's initial criteria (line 9: the pair's rows 0 to 6, then
// row 10).
TEST_F(OrientationFileTest, FreshStateIsWrittenInTheFilesLineOrderWithCrLf) {
  // 196 is the list index both place lines end with in the expected text.
  programState().place1.listIndex = 196;
  programState().place2.listIndex = 196;
  SaveOrient(0);
  // The line order is: header, quoted date, quoted time and the daylight-saving flag, time-lapse
  // fields 1 to 5 and the clock interval, then each place as view azimuth, longitude, latitude,
  // height, zone and list index. After those come search cells 0 to 10 and 11 to 21, cells 22 to
  // 28 and 32, steps in cells 33 to 36, and the two view modes.
  EXPECT_EQ(written(),
            "Brellquarnet program orientation file. Do not erase!\r\n"
            "\"12/30/2000\"\r\n"
            "\"23:00:00\",0\r\n"
            "0,1,0,0,0,1000\r\n"
            "270,35.21667,31.78333,762,2,196\r\n"
            "90,35.21667,31.78333,762,2,196\r\n"
            "0,0.0001,1,1,0,0,5,8,0,0,0\r\n"
            "0,0.0001,1,1,0,0,5,8,0,0,0\r\n"
            "0,6,0,0,0,6,24,0\r\n"
            "5,30,150,1\r\n"
            "0,0\r\n");
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(OrientationFileTest, UnusedCellsStayOutAndRowTenClosesLineNine) {
  auto& cells = programState().recorded.recordedSearchParams.cells;
  for (int n : {29, 30, 31, 37, 43}) cells[n] = 99;
  cells[32] = 2;
  // These three show where the daylight flag, place 2's zone (5.5 followed by its list index 0)
  // and place 2's view mode land in the text.
  programState().daylightSaving = -1;
  programState().recorded.recordedPlace2ViewMode = -9;
  programState().place2.timeZone = 5.5f;
  SaveOrient(0);
  const std::string text = written();
  EXPECT_EQ(text.find("99"), std::string::npos);
  EXPECT_NE(text.find("\r\n0,6,0,0,0,6,24,2\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"23:00:00\",-1\r\n"), std::string::npos);
  EXPECT_NE(text.find(",5.5,0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n0,-9\r\n"), std::string::npos);
}

TEST_F(OrientationFileTest, RewritingReplacesTheWholeFile) {
  // 5000 bytes is longer than anything written, so a write that only overwrote the start would
  // leave x's behind.
  folder_.write("orient.sav", std::string(5000, 'x'));
  SaveOrient(0);
  EXPECT_EQ(written().rfind("Brellquarnet", 0), 0u);
  EXPECT_EQ(written().find('x'), std::string::npos);
}

TEST_F(OrientationFileTest, AFileThatCannotBeWrittenIsReported) {
  // A directory under the file's name makes the open fail, which must be reported once as error
  // 75.
  std::filesystem::create_directory(folder_.path() / "orient.sav");
  SaveOrient(0);
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 75 (Path/File access error) in procedure SaveOrient of Module Module1");
}

TEST_F(OrientationFileTest, OtherModesDoNothing) {
  // Only modes 0 and 1 act: neither 2 nor -1 creates the file or reports anything.
  SaveOrient(2);
  SaveOrient(-1);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "orient.sav"));
  EXPECT_TRUE(messages_->texts.empty());
}

// The lines of a sound file whose every value differs from the defaults.
std::vector<std::string> GoodLines() {
  // Every value differs from the fresh defaults, so a taken value can be told apart from a kept
  // one.
  return {"Brellquarnet program orientation file. Do not erase!",
          "\"03/21/2024\"",
          "\"05:06:07\",-1",
          "3,4,5,6,2,250",
          "123,-73.5,40.75,10.5,-5,12",
          "321,139.6917,35.6895,40,9.5,0",
          "1,0.5,0,1,1,1,2.5,3.5,4.5,5.5,2",
          "1,0.25,1,0,1,0,6.5,7.5,8.5,9.5,1",
          "1,12,1,0,1,9,48,2",
          "10,20,30,2",
          "2,-9"};
}

// damage edits the good lines, message is the exact text expected, and check inspects the state
// after reading.
struct DamagedCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> damage;
  const char* message;  // "" when none
  std::function<void(const ProgramState&)> check;
};

// The first damaged field ends the reading: the fields before it are taken, it and the rest
// keep their earlier values, and it alone is reported.
TEST_F(OrientationFileTest, DamagedFilesKeepEarlierValuesAndSayWhereOnce) {
  // Each case reads into a freshly reset state, so any field left untouched equals the one here.
  const ProgramState earlier;  // the fresh start's values stand for "earlier" here
  const RecordedState& was = earlier.recorded;
  const std::vector<DamagedCase> cases{
      {"sound file with LF line ends", [](auto&) {}, "",
       [](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedDate, "03/21/2024");
         EXPECT_EQ(m.recorded.recordedTime, "05:06:07");
         EXPECT_EQ(m.recorded.recordedTimeLapseFields, (std::array<std::int16_t, 6>{0, 3, 4, 5, 6, 2}));
         EXPECT_EQ(m.recorded.recordedClockInterval, 250);
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 123);
         EXPECT_EQ(m.place1.longitude, -73.5);
         EXPECT_EQ(m.place1.timeZone, -5.0f);
         EXPECT_EQ(m.place1.listIndex, 12);
         EXPECT_EQ(m.place2.timeZone, 9.5f);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[32], 2);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[28], 48);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[36], 2);
         EXPECT_EQ(m.recorded.recordedPlace1ViewMode, 2);
         EXPECT_EQ(m.recorded.recordedPlace2ViewMode, -9);
       }},
      {"empty file", [](auto& lines) { lines.clear(); },
       "Error 62 (Input past end of file at line 2 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedDate, was.recordedDate);
         EXPECT_EQ(m.recorded.recordedClockInterval, 1000);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells, was.recordedSearchParams.cells);
       }},
      {"cut after line 4", [](auto& lines) { lines.resize(4); },
       "Error 62 (Input past end of file at line 5 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedDate, "03/21/2024");
         EXPECT_EQ(m.recorded.recordedClockInterval, 250);
         EXPECT_EQ(m.recorded.recordedTimeLapseFields[5], 2);
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 270);
         EXPECT_EQ(m.place1.longitude, 35.21667);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells, was.recordedSearchParams.cells);
         EXPECT_EQ(m.recorded.recordedPlace2ViewMode, 0);
       }},
      {"letters for the interval", [](auto& lines) { lines[3] = "3,4,5,6,2,fast"; },
       "Error 13 (Type mismatch at line 4 of orient.sav) in procedure SaveOrient of Module "
       "Module1",
       [](const ProgramState& m) {
         // The fields before "fast" are taken (field 1 becomes 3); the interval keeps 1000 and
         // nothing after it is read.
         EXPECT_EQ(m.recorded.recordedClockInterval, 1000);
         EXPECT_EQ(m.recorded.recordedTimeLapseFields[1], 3);
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 270);  // reading ended there
       }},
      {"interval of 0 ms", [](auto& lines) { lines[3] = "3,4,5,6,2,0"; },
       "Error 380 (Invalid property value at line 4 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [](const ProgramState& m) { EXPECT_EQ(m.recorded.recordedClockInterval, 1000); }},
      {"interval above a minute", [](auto& lines) { lines[3] = "3,4,5,6,2,60001"; },
       "Error 380 (Invalid property value at line 4 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [](const ProgramState& m) { EXPECT_EQ(m.recorded.recordedClockInterval, 1000); }},
      {"largest interval", [](auto& lines) { lines[3] = "3,4,5,6,2,60000"; }, "",
       [](const ProgramState& m) { EXPECT_EQ(m.recorded.recordedClockInterval, 60000); }},
      {"negative and too large step fields", [](auto& lines) { lines[3] = "-1,40000,5,6,2,250"; },
       "Error 380 (Invalid property value at line 4 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         // The first field, -1, is rejected, so none of the fields is taken and the interval is
         // not reached.
         EXPECT_EQ(m.recorded.recordedTimeLapseFields, was.recordedTimeLapseFields);
         EXPECT_EQ(m.recorded.recordedClockInterval, 1000);
       }},
      {"view codes outside the 19 bodies", [](auto& lines) { lines[10] = "-21,3"; },
       "Error 380 (Invalid property value at line 11 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [](const ProgramState& m) {
         // The first code fails, so place 2's code is never read and both keep 0.
         EXPECT_EQ(m.recorded.recordedPlace1ViewMode, 0);
         EXPECT_EQ(m.recorded.recordedPlace2ViewMode, 0);
       }},
      {"view code -1 and the last body", [](auto& lines) { lines[10] = "-1,-20"; },
       "Error 380 (Invalid property value at line 11 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [](const ProgramState& m) {
         // -20 would be taken, but -1 comes first and ends the reading.
         EXPECT_EQ(m.recorded.recordedPlace1ViewMode, 0);
         EXPECT_EQ(m.recorded.recordedPlace2ViewMode, 0);
       }},
      {"a longitude beyond the double range, not 0",
       [](auto& lines) { lines[4] = "123,1e400,40.75,10.5,-5,12"; },
       "Error 6 (Overflow at line 5 of orient.sav) in procedure SaveOrient of Module Module1",
       [](const ProgramState& m) {
         // 1e400 overflows a double and gives error 6 rather than a 0. The azimuth before it is
         // taken; longitude and latitude keep their defaults.
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 123);
         EXPECT_EQ(m.place1.longitude, 35.21667);
         EXPECT_EQ(m.place1.latitude, 31.78333);
       }},
      {"azimuth and latitude out of range",
       [](auto& lines) { lines[4] = "400,-73.5,95,10.5,-5,12"; },
       "Error 380 (Invalid property value at line 5 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [](const ProgramState& m) {
         // 400 fails first, so not even the azimuth is taken.
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 270);
         EXPECT_EQ(m.place1.latitude, 31.78333);
         EXPECT_EQ(m.place1.longitude, 35.21667);
       }},
      {"impossible date and hour",
       [](auto& lines) {
         lines[1] = "\"02/30/2001\"";
         lines[2] = "\"25:00:00\",0";
       },
       "Error 380 (Invalid property value at line 2 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedDate, was.recordedDate);
         EXPECT_EQ(m.recorded.recordedTime, was.recordedTime);
         EXPECT_EQ(m.recorded.recordedClockInterval, 1000);
       }},
      {"letters for a zone", [](auto& lines) { lines[5] = "321,139.6917,35.6895,40,JST,0"; },
       "Error 13 (Type mismatch at line 6 of orient.sav) in procedure SaveOrient of Module "
       "Module1",
       [&](const ProgramState& m) {
         // Place 2's longitude is taken; its zone keeps the default 2.0.
         EXPECT_EQ(m.place2.timeZone, 2.0f);
         EXPECT_EQ(m.place2.longitude, 139.6917);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells, was.recordedSearchParams.cells);
       }},
      {"line 9 one number short", [](auto& lines) { lines[8] = "1,12,1,0,1,9,48"; },
       "Error 62 (Input past end of file at line 9 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[28], 48);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[32], 0);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[33], was.recordedSearchParams.cells[33]);
         EXPECT_EQ(m.recorded.recordedPlace2ViewMode, 0);
       }},
      // Values the search window never lets in: no option button gives 3, and a step under a
      // second never moves the clock. The first ends the reading there and is reported.
      {"a molad option of 3 and a step of 1e-300 minutes",
       [](auto& lines) {
         lines[6] = "1,0.5,0,1,1,1,2.5,3.5,4.5,5.5,3";
         lines[9] = "10,20,1e-300,0.001";
       },
       "Error 380 (Invalid property value at line 7 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         const auto& cells = m.recorded.recordedSearchParams.cells;
         EXPECT_EQ(cells[10], was.recordedSearchParams.cells[10]);
         EXPECT_EQ(cells[9], 5.5);
         EXPECT_EQ(cells[21], was.recordedSearchParams.cells[21]);
         EXPECT_EQ(cells[34], was.recordedSearchParams.cells[34]);
       }},
      {"a step of 1e-300 minutes", [](auto& lines) { lines[9] = "10,20,1e-300,0.001"; },
       "Error 380 (Invalid property value at line 10 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         const auto& cells = m.recorded.recordedSearchParams.cells;
         EXPECT_EQ(cells[34], 20);
         EXPECT_EQ(cells[35], was.recordedSearchParams.cells[35]);
         EXPECT_EQ(cells[36], was.recordedSearchParams.cells[36]);
         EXPECT_EQ(m.recorded.recordedPlace1ViewMode, 0);
       }},
      // Hand edits that put every later field out of step with its variable: nothing after the
      // first field that fails is taken.
      {"a blank line after line 3",
       [](auto& lines) { lines.insert(lines.begin() + 3, ""); },
       "Error 13 (Type mismatch at line 4 of orient.sav) in procedure SaveOrient of Module "
       "Module1",
       [&](const ProgramState& m) {
         EXPECT_EQ(m.recorded.recordedTime, "05:06:07");
         EXPECT_EQ(m.recorded.recordedTimeLapseFields, was.recordedTimeLapseFields);
         EXPECT_EQ(m.place1.longitude, 35.21667);
         EXPECT_EQ(m.place1.listIndex, 0);
         EXPECT_EQ(m.place2.longitude, 35.21667);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells, was.recordedSearchParams.cells);
       }},
      {"decimal commas in line 5",
       [](auto& lines) { lines[4] = "123,-73,5,40,75,10,5,-5,12"; },
       "Error 380 (Invalid property value at line 5 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         // -73 and 5 are a longitude and a latitude; 40 m; 75 is no zone.
         EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 123);
         // The split values shift: -73 becomes longitude, 5 latitude and 40 height; then 75 fails
         // as a zone, leaving zone 2.0 and list index 0.
         EXPECT_EQ(m.place1.longitude, -73);
         EXPECT_EQ(m.place1.latitude, 5);
         EXPECT_EQ(m.place1.height, 40);
         EXPECT_EQ(m.place1.timeZone, 2.0f);
         EXPECT_EQ(m.place1.listIndex, 0);
         EXPECT_EQ(m.place2.longitude, 35.21667);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells, was.recordedSearchParams.cells);
       }},
      {"a molad option of 40000", [](auto& lines) { lines[7] = "1,0.25,1,0,1,0,6.5,7.5,8.5,9.5,40000"; },
       "Error 380 (Invalid property value at line 8 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         // 40000 in cell 21 is rejected and the cell keeps its default.
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[21], was.recordedSearchParams.cells[21]);
       }},
      {"a separation reference of 3", [](auto& lines) { lines[8] = "1,12,1,0,1,9,48,3"; },
       "Error 380 (Invalid property value at line 9 of orient.sav) in procedure SaveOrient of "
       "Module Module1",
       [&](const ProgramState& m) {
         // 3 in cell 32 is rejected after cell 28's 48 was taken.
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[32], was.recordedSearchParams.cells[32]);
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[28], 48);
       }},
      // Steps of 0 are what a table never recorded holds: they keep the earlier steps silently.
      {"steps of 0", [](auto& lines) { lines[9] = "0,0,0,0"; }, "",
       [&](const ProgramState& m) {
         // Four zero steps raise no message and leave all four cells at their defaults.
         for (int cell : {33, 34, 35, 36})
           EXPECT_EQ(m.recorded.recordedSearchParams.cells[cell],
                     was.recordedSearchParams.cells[cell]);
       }},
      {"the shortest step, one second", [](auto& lines) { lines[9] = "0.016666666666666666,20,30,2"; },
       "", [](const ProgramState& m) {
         // 1/60 of a minute, one second, is the shortest step taken, and it comes back bit for
         // bit.
         EXPECT_EQ(m.recorded.recordedSearchParams.cells[33], 1.0 / 60);
       }},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SaveOrient(1) reads into the global state and messages accumulate, so both are reset for
    // each case.
    programState() = ProgramState{};
    messages_->texts.clear();
    auto lines = GoodLines();
    c.damage(lines);
    std::string content;
    // LF-only ends, unlike the writer's CR LF, so every case also tests reading LF ends.
    for (const auto& line : lines) content += line + "\n";
    folder_.write("orient.sav", content);
    SaveOrient(1);
    // An empty message string means the case expects no report.
    if (*c.message) {
      ASSERT_EQ(messages_->texts.size(), 1u);
      EXPECT_EQ(messages_->texts[0], c.message);
    } else {
      EXPECT_TRUE(messages_->texts.empty());
    }
    c.check(programState());
  }
}

// Extreme and many-digit values must survive a write and a read bit for bit, which needs the
// writer to print enough digits.
TEST_F(OrientationFileTest, WhatIsWrittenReadsBackExactly) {
  ProgramState& m = programState();
  m.recorded.recordedDate = "07/04/1776";
  m.recorded.recordedTime = "9:05:00";
  m.recorded.recordedClockInterval = 60000;
  m.recorded.recordedTimeLapseFields = {0, 32767, 0, 59, 59, 1000};
  // n / 7 - 1e-9 gives each cell a long fraction that a short decimal form would round.
  for (int n = 0; n < 44; ++n) m.recorded.recordedSearchParams.cells[n] = n / 7.0 - 1e-9;
  // These cells are never written, so they are zeroed to let the whole-array comparison below
  // hold.
  for (int n : {29, 30, 31, 37, 38, 39, 40, 41, 42, 43}) m.recorded.recordedSearchParams.cells[n] = 0;
  // Option cells take values the reader accepts: 1 or 2, whereas 3 is rejected.
  m.recorded.recordedSearchParams.cells[10] = 1;  // molad options of the option buttons
  m.recorded.recordedSearchParams.cells[21] = 2;
  m.recorded.recordedSearchParams.cells[32] = 2;  // and the reference molad's
  // The fields are name, longitude, latitude, height, zone and list index; these use extremes such
  // as a latitude just under 90, a height below sea level and the largest int list index.
  m.place1 = {"", -0.1 / 3, 89.999999999, -430.5, -3.5f, 0};
  m.place2 = {"", 179.99999999999997, -90, 99999.25, 14.0f, 2147483647};
  m.recorded.recordedPlace1ViewMode = -20;
  m.recorded.recordedPlace2ViewAzimuth = 360;
  const ProgramState before = m;
  SaveOrient(0);
  // The state is reset between write and read, so every value compared after must have come from
  // the file.
  programState() = ProgramState{};
  SaveOrient(1);
  EXPECT_TRUE(messages_->texts.empty());
  const ProgramState& after = programState();
  EXPECT_EQ(after.recorded.recordedDate, before.recorded.recordedDate);
  EXPECT_EQ(after.recorded.recordedTime, before.recorded.recordedTime);
  EXPECT_EQ(after.recorded.recordedClockInterval, 60000);
  EXPECT_EQ(after.recorded.recordedTimeLapseFields, before.recorded.recordedTimeLapseFields);
  EXPECT_EQ(after.recorded.recordedSearchParams.cells, before.recorded.recordedSearchParams.cells);
  // Names are not compared; only the numeric place fields go through the file.
  for (int i = 0; i < 2; ++i) {
    const PlaceRecord& a = i ? after.place2 : after.place1;
    const PlaceRecord& b = i ? before.place2 : before.place1;
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.timeZone, b.timeZone);
    EXPECT_EQ(a.listIndex, b.listIndex);
  }
  EXPECT_EQ(after.recorded.recordedPlace1ViewMode, -20);
  EXPECT_EQ(after.recorded.recordedPlace2ViewAzimuth, 360);
}

}  // namespace
}  // namespace bq
