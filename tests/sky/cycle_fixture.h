#pragma once
// The recompute cycle's tests: a headless surface of 960 by 540 pixels installed for the
// cycle, the built-in constants, message boxes collected, the hooks emptied before and after.
// The first place is the default place (Jerusalem, zone 2), the second New York (zone -5);
// the displayed instant is 03/15/2024 12:00:00, a Friday.
#include <gtest/gtest.h>

#include <QSize>
#include <string>

#include "common/program_state.h"
#include "engine/constants.h"
#include "engine/orbit_coord.h"
#include "sky/recompute_cycle.h"
#include "support/collecting_message_boxes.h"
#include "support/headless_cycle_surface.h"
#include "support/qt_application.h"
#include "support/sky_scene.h"
#include "support/temp_program_folder.h"

namespace bq::test {

class CycleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  void SetUp() override {
    programState() = ProgramState{};
    InitializeConstants();
    InitializeWeatherRegions();
    SetRiseSetTimesHook({});
    cycleHooks() = CycleHooks{};
    ProgramState& m = programState();
    m.place1.name = "Jerusalem";
    m.place2 = PlaceRecord{"New York", -74.006, 40.7128, 10, -5.0f, 0};
    m.instant.displayedDate = "03/15/2024";
    m.instant.displayedTime = "12:00:00";
    m.prefs.showMazzolos = 0;
    LayOutPanes(QSize(960, 540), 0.4, true);
    SetCycleSurface(&surface);
  }
  void TearDown() override {
    SetCycleSurface(nullptr);
    cycleHooks() = CycleHooks{};
    programState() = ProgramState{};
  }

  HeadlessCycleSurface surface{QSize(960, 540)};
  TempProgramFolder folder;  // no constants file: the built-in tables
  ScopedMessageCollector messages;
};

}  // namespace bq::test
