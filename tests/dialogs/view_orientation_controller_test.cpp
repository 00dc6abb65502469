/*
 * Tests the view orientation controller, which keeps one column per place, filled from the shared
 * program state by load, and turns choices of option, body, typed azimuth and compass clicks into
 * that place's view code and flags. Each change goes out through display hooks that the recorder
 * counts: redraws, view items for the menus, tilt enabling and script view blocks. acceptAndRecord
 * copies the views into the recorded values and writes the orientation file, or only a script
 * block while a script is being recorded. queryUnload releases the toolbar button and the window
 * flag.
 */
#include "dialogs/view_orientation_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "dialogs/compass_geometry.h"
#include "display_dialog_hook_recorder.h"
#include "platform/orientation_file.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

using ViewItem = DisplayApplier::ViewItem;

class ViewOrientationControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
  // A window loaded over the present state, its loading's redraws and records forgotten.
  ViewOrientationController& loaded() {
    controller_.load();
    // Load itself redraws and may append blocks; zeroing here leaves only what the test does.
    hooks_.recomputes = 0;
    hooks_.viewBlocks = 0;
    return controller_;
  }
  test::DisplayDialogHookRecorder hooks_;
  test::TempProgramFolder folder_;
  test::TempSettingsFolder settings_;  // the places' names kept beside the file
  test::ScopedMessageCollector messages_;
  ViewOrientationController controller_;
};

TEST_F(ViewOrientationControllerTest, EachChoiceSetsItsViewCodeFlagsMenusAndRedraws) {
  // Split screen makes the second column usable, so both places are checked.
  programState().prefs.splitScreen = 1;
  // Planet codes follow the list entry: entry n gives code -(n + 2), so 0, 7, 12 and 18 give -2,
  // -9, -14 and -20. A body choice redraws twice, a fixed option once, and only the fixed azimuth
  // enables tilt, dragging and the compass.
  const struct {
    ViewOption option;
    int entry;  // body list entry, -1 for none
    std::int16_t code, fixedOnMoon, fixedOnSun, followsBody, dragAllowed;
    ViewItem item;
    bool tilt;
    int redraws;
  } cases[] = {
      {ViewOption::FixedAzimuth, -1, 2, 0, 0, 0, -1, ViewItem::Azimuth, true, 1},
      {ViewOption::FixedSun, -1, 1, 0, -1, 0, 0, ViewItem::Sun, false, 1},
      {ViewOption::FixedMoon, -1, 0, -1, 0, 0, 0, ViewItem::Moon, false, 1},
      {ViewOption::Planet, 0, -2, 0, 0, -1, 0, ViewItem::None, false, 2},
      {ViewOption::Planet, 7, -9, 0, 0, -1, 0, ViewItem::None, false, 2},
      {ViewOption::Planet, 12, -14, 0, 0, -1, 0, ViewItem::None, false, 2},
      {ViewOption::Planet, 18, -20, 0, 0, -1, 0, ViewItem::None, false, 2},
  };
  for (int place = 0; place < 2; ++place) {
    // Reloaded for each place, so the second pass starts from a fresh load.
    ViewOrientationController& c = loaded();
    for (const auto& k : cases) {
      SCOPED_TRACE("place " + std::to_string(place) + " code " + std::to_string(k.code));
      // Cleared so the checks see only this case's menu updates.
      hooks_.viewItems = {};
      c.selectOption(place, k.option);
      // Counted from the last action: the option, or the entry chosen after it.
      hooks_.recomputes = 0;
      if (k.entry >= 0) c.selectBody(place, k.entry);
      else c.selectOption(place, k.option);
      const PlaceView& v = programState().views[place];
      EXPECT_EQ(v.viewMode, k.code);
      EXPECT_EQ(v.fixedOnMoon, k.fixedOnMoon);
      EXPECT_EQ(v.fixedOnSun, k.fixedOnSun);
      EXPECT_EQ(v.followsBody, k.followsBody);
      EXPECT_EQ(v.dragAllowed, k.dragAllowed);
      if (k.entry >= 0) {
        EXPECT_EQ(v.bodyIndex, k.entry);
      }
      EXPECT_EQ(hooks_.viewItems[place], k.item);
      EXPECT_FALSE(hooks_.viewItems[1 - place].has_value()) << "the other place's menus";
      EXPECT_EQ(hooks_.tiltEnabled[place], k.tilt);
      EXPECT_EQ(c.column(place).compassEnabled, k.option == ViewOption::FixedAzimuth);
      EXPECT_EQ(hooks_.recomputes, k.redraws);
    }
  }
}

TEST_F(ViewOrientationControllerTest, AChosenBodyTakesTheListsNameInTheNamingPreference) {
  // The same entry 7 under each naming flag; the chosen name is copied into the program's body
  // names.
  for (const auto& [hebrew, name] : {std::pair{0, "Aquarius"}, std::pair{-1, "D'li"}}) {
    programState() = ProgramState{};
    programState().prefs.useHebrewNames = static_cast<Flag>(hebrew);
    ViewOrientationController c;
    c.load();
    // The body list holds 19 entries, 0 to 18.
    ASSERT_EQ(c.column(0).bodyList.size(), 19u);
    c.selectOption(0, ViewOption::Planet);
    c.selectBody(0, 7);
    EXPECT_EQ(programState().views[0].viewMode, -9);
    EXPECT_EQ(programState().views[0].bodyIndex, 7);
    EXPECT_EQ(programState().bodies.bodyNames[7], name);
  }
}

TEST_F(ViewOrientationControllerTest, ThePlanetOptionAloneOnlyOpensTheList) {
  ViewOrientationController& c = loaded();
  // Dragging was allowed and a script is being recorded, to show that the option alone clears
  // dragging yet neither redraws nor records.
  programState().views[0].dragAllowed = -1;
  programState().script.recordingScript = -1;
  c.selectOption(0, ViewOption::Planet);
  const PlaceView& v = programState().views[0];
  // The view is not yet moved to a body: its code and moon flag stay as they were.
  EXPECT_EQ(v.viewMode, 0);
  EXPECT_EQ(v.fixedOnMoon, -1);
  EXPECT_EQ(v.followsBody, 0);
  EXPECT_EQ(v.dragAllowed, 0);
  EXPECT_TRUE(c.column(0).bodyListEnabled);
  EXPECT_EQ(hooks_.recomputes, 0);
  EXPECT_EQ(hooks_.viewBlocks, 0);
}

TEST_F(ViewOrientationControllerTest, LoadingShowsEachPlacesViewAndAzimuth) {
  ProgramState& m = programState();
  m.prefs.splitScreen = 1;
  m.views[0] = PlaceView{};
  m.views[0].viewAzimuth = 270;
  m.views[0].fixedOnMoon = 0;
  m.views[0].followsBody = -1;
  m.views[0].bodyIndex = 12;
  // Code -14 with followsBody set matches entry 12 by the -(n + 2) rule.
  m.views[0].viewMode = -14;
  m.views[1].viewAzimuth = 90;
  m.views[1].fixedOnMoon = 0;
  m.views[1].viewMode = 2;
  m.place1.name = "Jerusalem";
  m.place2.name = "Lakewood";
  controller_.load();
  const OrientationColumn& first = controller_.column(0);
  const OrientationColumn& second = controller_.column(1);
  EXPECT_EQ(first.azimuthText, "270");
  EXPECT_EQ(first.needleAzimuth, 270);
  EXPECT_EQ(second.azimuthText, "90");
  EXPECT_EQ(second.needleAzimuth, 90);
  EXPECT_EQ(first.option, ViewOption::Planet);
  EXPECT_EQ(first.bodyListIndex, 12);
  EXPECT_EQ(first.bodyList[12], "Leo");
  EXPECT_EQ(second.option, ViewOption::FixedAzimuth);
  EXPECT_TRUE(second.optionsEnabled);
  EXPECT_TRUE(second.compassEnabled);
  EXPECT_EQ(first.placeName, "Jerusalem");
  EXPECT_EQ(second.placeName, "Lakewood");
  // -1 marks the window as open.
  EXPECT_EQ(m.windows.orientationWindowOpen, -1);
  EXPECT_EQ(m.views[0].viewMode, -14);
  // Two azimuth boxes changed (one redraw each), the followed body twice, the fixed azimuth once.
  EXPECT_EQ(hooks_.recomputes, 5);
}

TEST_F(ViewOrientationControllerTest, WithoutSplitScreenTheSecondColumnStaysAsDesigned) {
  ProgramState& m = programState();
  // Outside split screen the second column is not filled from the place's view.
  m.prefs.splitScreen = 0;
  m.views[1].fixedOnMoon = 0;
  m.views[1].fixedOnSun = -1;
  m.views[1].viewMode = 1;
  m.views[1].viewAzimuth = 90;
  controller_.load();
  const OrientationColumn& second = controller_.column(1);
  EXPECT_FALSE(second.optionsEnabled);
  EXPECT_FALSE(second.compassEnabled);
  // The option keeps the moon choice even though place 2 is fixed on the sun, and no menu update
  // is sent for place 2.
  EXPECT_EQ(second.option, ViewOption::FixedMoon);
  EXPECT_EQ(second.azimuthText, "90");
  EXPECT_EQ(m.views[1].viewMode, 1);
  EXPECT_FALSE(hooks_.viewItems[1].has_value());
}

// Typed in this order: a number turns the view, brought into 0..360 by whole turns; any other
// text keeps the azimuth before it.
TEST_F(ViewOrientationControllerTest, TypedAzimuthsAreRoundedNumbersAndOtherTextKeepsTheView) {
  // Worked cases: 44.5 and 45.5 round half to even, to 44 and 46; 99999 less 277 turns of 360 is
  // 279; 70000 less 194 turns is 160; positive whole turns such as 720 give 360 while -360 gives
  // 0; 359.6 rounds to 360 and -0.4 to 0.
  const struct {
    const char* text;
    double azimuth;
  } cases[] = {{"45", 45},    {"44.5", 44},  {"45.5", 46},   {" 120 ", 120}, {"abc", 120},
               {"", 120},     {"-", 120},    {"-30", 330},   {"400", 40},    {"99999", 279},
               {"7deg", 279}, {"-10", 350},  {"360", 360},   {"720", 360},   {"-360", 0},
               {"359.6", 360}, {"-0.4", 0},  {"70000", 160}, {"1e2", 100}};
  ViewOrientationController& c = loaded();
  for (const auto& k : cases) {
    c.setAzimuthText(0, k.text);
    EXPECT_EQ(programState().views[0].viewAzimuth, k.azimuth) << k.text;
    EXPECT_EQ(c.column(0).needleAzimuth, k.azimuth) << k.text;
    // The box keeps the typed text; only the azimuth is brought into range.
    EXPECT_EQ(c.column(0).azimuthText, k.text);
  }
  // Leaving the box shows the azimuth in force, without turning the view again.
  c.setAzimuthText(0, "abc");
  hooks_.recomputes = 0;
  c.showAzimuthInForce(0);
  // 100 comes from the last accepted number, 1e2, since abc changed nothing.
  EXPECT_EQ(c.column(0).azimuthText, "100");
  EXPECT_EQ(hooks_.recomputes, 0);
}

TEST_F(ViewOrientationControllerTest, TheUpDownControlStepsByTenWithinTheCircle) {
  ViewOrientationController& c = loaded();
  // Each step moves by 10 and stops at 0 or 360, as 355 up gives 360 and 5 down gives 0.
  const struct {
    const char* start;
    int direction;
    const char* text;
  } cases[] = {{"100", 1, "110"}, {"355", 1, "360"}, {"360", 1, "360"}, {"5", -1, "0"},
               {"0", -1, "0"}};
  for (const auto& k : cases) {
    c.setAzimuthText(0, k.start);
    c.stepAzimuth(0, k.direction);
    EXPECT_EQ(c.column(0).azimuthText, k.text) << k.start;
  }
}

TEST_F(ViewOrientationControllerTest, WhileRecordingChangesAppendViewBlocks) {
  ViewOrientationController& c = loaded();
  c.selectOption(0, ViewOption::FixedAzimuth);
  // Recording starts after the option is chosen, and the count is zeroed before each action.
  programState().script.recordingScript = -1;
  hooks_.viewBlocks = 0;
  c.setAzimuthText(0, "200");
  EXPECT_EQ(hooks_.viewBlocks, 1) << "typing";
  hooks_.viewBlocks = 0;
  // This point is up and to the right of the compass centre, azimuth 45 as in the geometry tests.
  c.compassClicked(0, 1375 + 100, 1500 - 100);
  EXPECT_EQ(programState().views[0].viewAzimuth, 45);
  EXPECT_EQ(c.column(0).azimuthText, "45");
  EXPECT_EQ(hooks_.viewBlocks, 2) << "a click that changes the azimuth";
  hooks_.viewBlocks = 0;
  c.compassClicked(0, 1375 + 100, 1500 - 100);
  EXPECT_EQ(hooks_.viewBlocks, 1) << "a click on the same azimuth";
}

TEST_F(ViewOrientationControllerTest, TheCompassHintShowsOnlyForAFreeView) {
  ViewOrientationController& c = loaded();
  // The freshly loaded view is fixed on the moon, so no hint shows even at the centre.
  c.compassHovered(0, 1500, 1500);
  EXPECT_EQ(c.hint(), "") << "fixed on the moon";
  c.selectOption(0, ViewOption::FixedAzimuth);
  c.compassHovered(0, 1500, 1500);
  EXPECT_EQ(c.hint(), kCompassHint);
  // 50 twips from the right edge lies in the excluded strip.
  c.compassHovered(0, kCompassWidthTwips - 50, 1500);
  EXPECT_EQ(c.hint(), "") << "near the right edge";
}

TEST_F(ViewOrientationControllerTest, AcceptAndRecordWritesTheViewsToTheOrientationFile) {
  ProgramState& m = programState();
  m.prefs.splitScreen = 1;
  ViewOrientationController& c = loaded();
  c.selectOption(0, ViewOption::FixedAzimuth);
  c.setAzimuthText(0, "300");
  c.selectOption(1, ViewOption::Planet);
  c.selectBody(1, 12);
  c.setAzimuthText(1, "45");
  hooks_.recomputes = 0;
  c.acceptAndRecord();
  // One redraw for the accept.
  EXPECT_EQ(hooks_.recomputes, 1);
  EXPECT_EQ(m.recorded.recordedPlace1ViewAzimuth, 300);
  EXPECT_EQ(m.recorded.recordedPlace2ViewAzimuth, 45);
  EXPECT_EQ(m.recorded.recordedPlace1ViewMode, 2);
  EXPECT_EQ(m.recorded.recordedPlace2ViewMode, -14);
  // The file is written to the temporary program folder.
  std::ifstream file(folder_.path() / kOrientationFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 11u);
  // Entries 4 and 5 start with the two azimuths and the last holds both view codes; each line ends
  // in a carriage return, which getline keeps.
  EXPECT_EQ(lines[4].substr(0, 4), "300,");
  EXPECT_EQ(lines[5].substr(0, 3), "45,");
  EXPECT_EQ(lines[10], "2,-14\r");
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(ViewOrientationControllerTest, AcceptAndRecordWhileRecordingWritesNoFile) {
  programState().script.recordingScript = -1;
  ViewOrientationController& c = loaded();
  c.setAzimuthText(0, "123");
  hooks_.viewBlocks = 0;
  c.acceptAndRecord();
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / kOrientationFile));
  // The recorded values are left at the default 270; only a view block is appended.
  EXPECT_EQ(programState().recorded.recordedPlace1ViewAzimuth, 270);
  EXPECT_EQ(hooks_.viewBlocks, 1);
}

TEST_F(ViewOrientationControllerTest, AcceptAndRecordKeepsABodyThatNoListShows) {
  // Outside split screen the second list never gets an entry; its place keeps its body.
  ProgramState& m = programState();
  m.prefs.splitScreen = 0;
  m.views[1].fixedOnMoon = 0;
  m.views[1].followsBody = -1;
  m.views[1].bodyIndex = 9;
  m.views[1].viewMode = -11;
  // Mode -11 is body 9 by the -(n + 2) rule; with no list entry to take it from, the body and the
  // code reach the recorded values unchanged.
  loaded().acceptAndRecord();
  EXPECT_EQ(m.views[1].bodyIndex, 9);
  EXPECT_EQ(m.recorded.recordedPlace2ViewMode, -11);
}

TEST_F(ViewOrientationControllerTest, ClosingReleasesTheToolbarButtonAndTheWindowFlag) {
  ProgramState& m = programState();
  ViewOrientationController& c = loaded();
  // Set after load, as if the toolbar button were pressed while the window is open.
  m.toolbarStates[28] = 1;
  c.queryUnload();
  EXPECT_EQ(m.toolbarStates[28], 0);
  EXPECT_EQ(m.windows.orientationWindowOpen, 0);
  EXPECT_EQ(hooks_.toolbarApplied, 1);
  // The program is closing, so the second unload applies no toolbar update.
  m.windows.appClosing = -1;
  c.queryUnload();
  EXPECT_EQ(hooks_.toolbarApplied, 1) << "not while the program closes";
}

}  // namespace
}  // namespace bq
