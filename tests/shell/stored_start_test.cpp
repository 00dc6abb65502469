// Start-up with stored preferences, orientation file and place list, read through the real
// main window with the program's wiring.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "common/place_list.h"
#include "common/program_folder.h"
#include "platform/orientation_file.h"
#include "platform/panel_status_bar.h"
#include "platform/preferences_store.h"
#include "search/search_controller.h"
#include "shell/search_wiring.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

class StoredStartTest : public WiredProgramTest {
 protected:
  // What an earlier run left: its preferences, its accepted settings and the place list.
  void StoreEarlierRun() {
    programFolder.write(kPlaceListFile,
                        "\"Jerusalem\",35.21667,31.78333,762,2\r\n"
                        "\"Kolkata\",88.37,22.57,9,5.5\r\n"
                        "\"Reykjavik\",-21.94,64.15,20,0\r\n");
    Preferences prefs;
    prefs.defaultZoom = "  60%";
    prefs.startUp = 0;  // open at the recorded instant, not the computer's clock
    prefs.splitScreen = 0;
    prefs.place1Hud = 0;
    SaveTheSettings(prefs);

    ProgramState& m = programState();
    m.recorded.recordedDate = "03/21/2024";
    m.recorded.recordedTime = "18:30:00";
    m.recorded.recordedPlace1ViewAzimuth = 200;
    m.recorded.recordedPlace1ViewMode = 2;  // fixed azimuth and altitude
    m.recorded.recordedPlace2ViewMode = 1;  // the sun
    m.recorded.recordedClockInterval = 250;
    m.place1 = {"Kolkata", 88.37, 22.57, 9, 5.5f, 2};
    m.place2 = {"Reykjavik", -21.94, 64.15, 20, 0.0f, 3};
    SaveOrient(0);
    programState() = ProgramState{};
  }
};

TEST_F(StoredStartTest, TheMainWindowOpensAsTheEarlierRunLeftIt) {
  StoreEarlierRun();
  ASSERT_TRUE(StartProgram());
  const ProgramState& m = programState();
  ASSERT_EQ(messages->texts.size(), 1u);  // only the small screen's question

  EXPECT_EQ(window->cmbZoom()->currentText(), "  60%");
  EXPECT_EQ(m.panes.zoomFactor, 0.6f);
  EXPECT_EQ(m.panes.sunRadiusTwips, 180);
  EXPECT_FALSE(window->isItemChecked("cmdSplitScreen"));
  EXPECT_FALSE(window->placeStrip()->isVisibleTo(window.get()));
  EXPECT_EQ(m.panes.pane1Top, 0);
  EXPECT_FALSE(window->isItemChecked("fmHUDfirst"));
  EXPECT_FALSE(window->hudPictures().firstSunHud->isVisibleTo(window.get()));
  EXPECT_EQ(window->clockTimer().interval(), 250);
  EXPECT_FALSE(window->clockTimer().isActive());

  EXPECT_EQ(m.instant.displayedDate, "03/21/2024");
  EXPECT_EQ(m.instant.displayedTime, "18:30:00");
  EXPECT_EQ(m.views[0].viewAzimuth, 200);
  EXPECT_EQ(m.views[0].dragAllowed, -1);
  EXPECT_TRUE(window->isItemChecked("fmFixAzimuth"));
  for (const int button : {12, 13, 16, 17}) EXPECT_TRUE(window->toolbarButton(button)->isEnabled());
  EXPECT_TRUE(window->isItemChecked("fmFixSun2"));
  EXPECT_EQ(m.views[1].fixedOnSun, -1);

  EXPECT_EQ(m.place1.timeZone, 5.5f);
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Kolkata");
  EXPECT_EQ(window->statusBarNumber(2)->panelText(8), "Kolkata");
  EXPECT_EQ(window->statusBarNumber(3)->panelText(8), "Reykjavik");
  EXPECT_EQ(m.windows.startingUp, 0);
}

// Search criteria that the search window would refuse (no option button gives a molad option
// of 3; a step of 1e-300 minutes never moves the clock, so the search would never end) are
// reported, naming the line, and the window keeps its own values: the first ends the reading,
// so the steps after it keep theirs too.
TEST_F(StoredStartTest, SearchCriteriaTheSearchWindowRefusesKeepItsValues) {
  RecordedState& recorded = programState().recorded;
  recorded.recordedSearchParams.cells[10] = 3;
  recorded.recordedSearchParams.cells[33] = 1e-300;
  recorded.recordedSearchParams.cells[34] = 45;
  SaveOrient(0);
  programState() = ProgramState{};
  const SearchParamTable initial = programState().recorded.recordedSearchParams;

  ASSERT_TRUE(StartProgram());
  ASSERT_EQ(messages->texts.size(), 2u);  // the small screen's question, then the report
  EXPECT_EQ(messages->texts[1],
            "Error 380 (Invalid property value at line 7 of orient.sav) in procedure SaveOrient "
            "of Module Module1");
  const SearchParamTable& p = programState().searchParams;
  EXPECT_EQ(p.cells[10], initial.cells[10]);
  EXPECT_EQ(p.cells[33], initial.cells[33]);
  EXPECT_EQ(p.cells[34], initial.cells[34]);

  window->menuItem("mnuSearch")->trigger();
  SearchController& search = searchController();
  EXPECT_EQ(search.control("firstLitFractionOption").value, 1);
  EXPECT_EQ(search.control("nearStepText").text, "5");
  EXPECT_EQ(search.control("mediumStepText").text, "30");
}

// Constellation files cut inside their header lines give no figures; start-up reports the
// first damaged line once and goes on.
TEST_F(StoredStartTest, DamagedConstellationFilesAreReportedOnceAndStartUpGoesOn) {
  for (const char* file : {"Cnames.csv", "CnamesHebrew.csv", "Conlines.csv"})
    programFolder.write(file, "");  // ends inside its header lines
  bool started = false;
  QObject::connect(window.get(), &MainWindow::startupFinished, [&] { started = true; });
  ASSERT_TRUE(StartProgram());
  EXPECT_TRUE(started);
  EXPECT_EQ(std::count(messages->texts.begin(), messages->texts.end(),
                       "Error 62 (Input past end of file in line 1 of Cnames.csv) in procedure "
                       "MDIForm_Load of Form BrellQuarnetfm"),
            1);
  EXPECT_EQ(programState().constellations.constellationDataLoaded, -1);
  EXPECT_TRUE(programState().constellations.constellationNames.empty());
  EXPECT_TRUE(programState().constellations.constellationLines.empty());
  EXPECT_EQ(programState().windows.startingUp, 0);
}

}  // namespace
}  // namespace bq::test
