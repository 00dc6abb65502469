#pragma once
// A time and date controller with every hook of the rest of the program replaced by a
// recorder, a fixed computer clock, a temporary program folder and collected message boxes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "calendar/text_list.h"
#include "common/program_state.h"
#include "dialogs/time_date_controller.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"
#include "support/temp_program_folder.h"

namespace bq::test {

class TimeDateFixture : public ::testing::Test {
 protected:
  TimeDateFixture() {
    EnsureQtApplication();
    programState() = ProgramState{};
    programState().instant.displayedDate = "05/14/2008";
    programState().instant.displayedTime = "12:00:00";
    programState().pcTimeZone = 2.0f;  // the computer's clock in the first place's zone
    controller.computerClock = [this] { return clock; };
    controller.hooks.ephemerals = [this] { ++ephemeralsRuns; };
    controller.hooks.riseSetTimes = [this](TextList& list) {
      list.clear();
      for (const std::string& line : riseSetLines) list.addLine(line);
    };
    controller.hooks.saveOrient = [this](std::int16_t mode) { saveOrientModes.push_back(mode); };
    controller.hooks.recordedInstant = [this] { return recorded; };
    controller.hooks.setRecordedInstant = [this](const RecordedInstant& r) { recorded = r; };
    controller.hooks.applyToolbarStates = [this] { ++toolbarApplications; };
  }
  ~TimeDateFixture() override { programState().windows.timeDateWindowOpen = 0; }

  const std::string& displayedDate() const { return programState().instant.displayedDate; }
  const std::string& displayedTime() const { return programState().instant.displayedTime; }
  // The script lines recorded so far.
  std::vector<std::string> script() const {
    const ScriptState& s = programState().script;
    return {s.scriptLines.begin(), s.scriptLines.begin() + s.numScriptLines};
  }

  TempProgramFolder folder;
  ScopedMessageCollector messages;
  QDateTime clock{QDate(2023, 10, 2), QTime(10, 0, 0)};
  std::vector<std::string> riseSetLines;
  int ephemeralsRuns = 0;
  int toolbarApplications = 0;
  std::vector<std::int16_t> saveOrientModes;
  RecordedInstant recorded{"01/01/2020", "08:00:00"};
  TimeDateController controller;
};

}  // namespace bq::test
