// The end of a played script in the wired program: the recorded state comes back, and the
// daily paths, the rise-and-set list and the places' season days are taken anew for it.
#include <QAction>
#include <QMenu>
#include <QTime>

#include "common/place_list.h"
#include "dialogs/time_date_controller.h"
#include "platform/orientation_file.h"
#include "platform/preferences_store.h"
#include "platform/window_tools.h"
#include "scripts/comment_list.h"
#include "scripts/script_loader.h"
#include "scripts_fixture.h"
#include "shell/time_date_wiring.h"

namespace bq::test {
namespace {

constexpr const char* kRecordedDate = "03/21/2024";

class PlayedScriptEndTest : public ScriptsTest {
 protected:
  // An earlier run accepted 03/21/2024 noon with Reykjavik as the second place.
  void SetUp() override {
    ScriptsTest::SetUp();
    programFolder.write(kPlaceListFile,
                        "\"Jerusalem\",35.21667,31.78333,762,2\r\n"
                        "\"Kolkata\",88.37,22.57,9,5.5\r\n"
                        "\"Reykjavik\",-21.94,64.15,20,0\r\n");
    Preferences prefs;
    prefs.startUp = 0;  // the recorded instant, not the computer's clock
    SaveTheSettings(prefs);
    ProgramState& m = programState();
    m.recorded.recordedDate = kRecordedDate;
    m.recorded.recordedTime = "12:00:00";
    m.recorded.recordedClockInterval = 1000;
    m.recorded.recordedTimeLapseFields = {0, 0, 1, 0, 0, 0};
    m.place1 = {"Jerusalem", 35.21667, 31.78333, 762, 2.0f, 1};
    m.place2 = {"Reykjavik", -21.94, 64.15, 20, 0.0f, 3};
    SaveOrient(0);
    programState() = ProgramState{};
  }
};

// Sunrise at Reykjavik (64.15 N, 21.94 W) on 2024 March 21: declination +0.46 degree a day
// after the equinox, upper limb at -0.833 degree gives an hour angle of 92.86 degrees
// (6 h 11.4 min); transit at 12:00 + 7.3 min (equation of time) + 1 h 27.8 min (longitude)
// = 13:35.1 UT; sunrise 07:23.7 UT, in zone 0.
constexpr int kReykjavikSunriseSeconds = (7 * 60 + 23) * 60 + 42, kToleranceSeconds = 120;

TEST_F(PlayedScriptEndTest, AScriptThatMovedTheSecondPlaceLeavesTheRestoredPlacesPathsAndList) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  window->toolbarButton(4)->trigger();  // "Time-date": the rise-and-set list is kept up
  ASSERT_NE(FindLoadedWindow("BrellTimedatefm"), nullptr);
  window->menuItem("mnuRefresh")->trigger();  // the events with the window open
  const ProgramState& m = programState();
  ASSERT_EQ(m.instant.displayedDate, kRecordedDate);
  ASSERT_EQ(m.place2.name, "Reykjavik");
  const DailyEvents before = m.dailyEvents[1];
  const std::vector<PathPoint> sunPathBefore = m.dailyPaths[1].sunPathPoints;
  TextListModel& riseSet = timeDate().riseSetList();
  const std::string sunriseLine = "Sunrise of 2nd place at: 03/21/2024, ";
  const auto secondPlaceSunrise = [&]() -> int {
    for (int i = 0; i < riseSet.count(); ++i)
      if (riseSet.line(i).rfind(sunriseLine, 0) == 0)
        return QTime::fromString(QString::fromStdString(riseSet.line(i).substr(sunriseLine.size())),
                                 "HH:mm:ss")
                   .msecsSinceStartOfDay() /
               1000;
    return -1;
  };
  ASSERT_NEAR(secondPlaceSunrise(), kReykjavikSunriseSeconds, kToleranceSeconds);

  // The script moves the second place to Kolkata and leaves the date as it was.
  ASSERT_EQ(LoadScriptFile(WriteLines(
                "move.sci", {"BrellQuarnet Script File", "[Locations]", "Jerusalem", "Kolkata",
                             " 35.21667", " 31.78333", " 762", " 2", " 88.37", " 22.57", " 9",
                             " 5.5", " 0"})),
            0);
  Run("mnuRunScript_Click");
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));

  EXPECT_EQ(m.instant.displayedDate, kRecordedDate);
  EXPECT_EQ(m.place2.longitude, -21.94);
  EXPECT_EQ(m.place2.name, "Reykjavik");
  EXPECT_EQ(m.dailyPaths[1].pathDate, kRecordedDate);
  EXPECT_EQ(m.dailyEvents[1].sunrise, before.sunrise);
  EXPECT_EQ(m.dailyEvents[1].sunset, before.sunset);
  EXPECT_EQ(m.dailyEvents[1].moonrise, before.moonrise);
  ASSERT_EQ(m.dailyPaths[1].sunPathPoints.size(), sunPathBefore.size());
  for (std::size_t i = 0; i < sunPathBefore.size(); i += 240) {
    EXPECT_EQ(m.dailyPaths[1].sunPathPoints[i].azimuth, sunPathBefore[i].azimuth) << i;
    EXPECT_EQ(m.dailyPaths[1].sunPathPoints[i].altitude, sunPathBefore[i].altitude) << i;
  }
  EXPECT_NEAR(secondPlaceSunrise(), kReykjavikSunriseSeconds, kToleranceSeconds);
  EXPECT_TRUE(messages->texts.size() == 1u) << messages->texts.back();
}

// The season days of the built-in world zones: zone 0 from 20 degrees of latitude, zone 3 from
// 50 degrees.
constexpr std::pair<int, int> kZone0Season{55, 320}, kZone3Season{145, 230};

std::pair<int, int> SecondPlaceSeason() {
  const EngineTables& t = programState().tables;
  return {t.seasonStartDays[1], t.seasonEndDays[1]};
}

// The script moves the second place from Reykjavik (zone 3) to Kolkata (zone 0) and holds at a
// comment: the horizon follows Kolkata while it plays and Reykjavik once it has ended, played
// from the Scripts menu as from the demonstrations menu.
TEST_F(PlayedScriptEndTest, TheSeasonDaysFollowTheScriptsPlacesAndTheRestoredOnes) {
  WriteLines("move.sci", {"BrellQuarnet Script File", "[Locations]", "Jerusalem", "Kolkata",
                          " 35.21667", " 31.78333", " 762", " 2", " 88.37", " 22.57", " 9", " 5.5",
                          " 0", "[Comments]", " 0", "hold",
                          "(You can close this window by double clicking on a text line.)"});
  WriteLines("Demos.txt", {"Brell Quarnet Demo File List, do not erase!", "Move, move.sci"});
  ASSERT_TRUE(StartProgram());
  UseScrolling(false);
  ASSERT_EQ(SecondPlaceSeason(), kZone3Season);
  const std::function<void()> plays[] = {
      [this] {
        ASSERT_EQ(LoadScriptFile(PathOf("move.sci")), 0);
        Run("mnuRunScript_Click");
      },
      [this] { window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos1")->trigger(); }};
  for (const auto& play : plays) {
    play();
    CommentList* comment = window->list(1);
    ASSERT_TRUE(WaitUntil([&] { return !comment->isHidden(); }));
    EXPECT_EQ(programState().place2.name, "Kolkata");
    EXPECT_EQ(SecondPlaceSeason(), kZone0Season);
    emit comment->doubleClicked(comment->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
    EXPECT_EQ(programState().place2.name, "Reykjavik");
    EXPECT_EQ(SecondPlaceSeason(), kZone3Season);
  }
}

}  // namespace
}  // namespace bq::test
