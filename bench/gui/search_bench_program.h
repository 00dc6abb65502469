#pragma once
// The wired program with its search window open, for the search benchmarks.
#include <QCoreApplication>
#include <QPushButton>

#include "search/search_controller.h"
#include "shell/search_wiring.h"
#include "wired_bench_program.h"

namespace bq::bench {

class SearchBenchProgram : public WiredBenchProgram {
 public:
  SearchBenchProgram() { window().menuItem("mnuSearch")->trigger(); }
  SearchController& search() { return searchController(); }
  // Every month of Hebrew `year` as the span.
  void chooseYear(int year) { chooseYears(year, year); }
  // Every month of the Hebrew years `first` to `last` as the span.
  void chooseYears(int first, int last) {
    using L = SearchController::ListId;
    search().choose(L::StartYear, first - 5362);
    search().choose(L::EndYear, last - 5362);
    search().choose(L::StartMonth, 0);
    search().choose(L::EndMonth, int(search().dropDown(L::EndMonth).items.size()) - 1);
  }
  // Both places searched in split screen, Los Angeles the second, nothing drawn, step 2
  // started by the end of step 1.
  void searchBothPlaces() {
    ProgramState& s = programState();
    s.prefs.moladDisplay = 0;
    s.prefs.autoRun = 1;
    s.place2 = PlaceRecord{"Los Angeles", -118.25, 34.05, 100, -8.0f, 0};
    if (s.menuChecks.splitScreen == 0) window().toggleSplitScreen();
    search().setCheckState("firstPlaceSearchBox", 1);
    search().setControlEnabled("secondPlaceSearchBox", true);
    search().setCheckState("secondPlaceSearchBox", 1);
  }
  // The search window's STEP 1 button pressed.
  void pressStepOne() { window().findChild<QPushButton*>("beginSearchButton")->click(); }
  // Runs the event loop, and with it the clock's timer, while a step runs or step 2 builds
  // its candidates.
  void runEventLoopWhileSearching() {
    const WindowFlags& w = programState().windows;
    while (w.moladSearchRunning != 0 || w.moonSearchRunning != 0 ||
           search().vars.candidatesPreparing != 0)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
};

}  // namespace bq::bench
