#pragma once
// The wired program offscreen with its search window open, driven without waiting: its
// buttons clicked, the program's clock ticked by hand while its timer runs, up to a cap that
// fails the test.
// Message boxes go to the collecting fake; "today" is fixed.
#include <QCoreApplication>
#include <QDate>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "platform/window_tools.h"
#include "search/search_controller.h"
#include "search/search_window.h"
#include "shell/main_window.h"
#include "shell/search_wiring.h"
#include "shell/wired_program_fixture.h"
#include "support/widget_clicks.h"

namespace bq::test {

class SearchHarness : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    ASSERT_TRUE(StartProgram());
    searchController().services.today = [] { return QDate(2023, 12, 1); };
    window->menuItem("mnuSearch")->trigger();
    ASSERT_TRUE(searchController().loaded());
    messages->texts.clear();
  }

  SearchController& Search() { return searchController(); }
  SearchWindow* Window() {
    return qobject_cast<SearchWindow*>(FindLoadedWindow("BrellSearchfm"));
  }
  // A click on a button of the search window, its page brought forward first.
  void Click(const char* name) {
    SearchWindow* w = Window();
    auto* button = Child<QPushButton>(w, name);
    ASSERT_TRUE(button);
    auto* tabs = Child<QTabWidget>(w, "searchTabs");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(button)) tabs->setCurrentIndex(i);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Chooses the span from `startMonth` of `startYear` to `endMonth` of `endYear` by the
  // month names the lists show.
  void ChooseSpan(int startYear, const std::string& startMonth, int endYear,
                  const std::string& endMonth) {
    using L = SearchController::ListId;
    Search().choose(L::StartYear, startYear - 5362);
    Search().choose(L::EndYear, endYear - 5362);
    Search().choose(L::StartMonth, MonthIndex(L::StartMonth, startMonth));
    Search().choose(L::EndMonth, MonthIndex(L::EndMonth, endMonth));
  }

  int MonthIndex(SearchController::ListId list, const std::string& name) {
    const auto& items = Search().dropDown(list).items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].rfind(name + ",", 0) == 0) return int(i);
    ADD_FAILURE() << "no month " << name;
    return 0;
  }

  // Ticks the clock while its timer runs; false when `cap` ticks were not enough.
  bool RunClock(int cap = 20000) {
    for (int ticks = 0; window->clockTimer().isActive(); ++ticks) {
      if (ticks == cap) return false;
      window->programClock().tick();
    }
    return true;
  }

  // Runs a search to its end: the candidates' build by its timer's slices, the clock by
  // ticks. False when `cap` slices and ticks were not enough.
  bool RunSearch(int cap = 200000) {
    for (int steps = 0; steps < cap; ++steps) {
      if (Search().vars.candidatesPreparing != 0)
        QCoreApplication::processEvents();
      else if (window->clockTimer().isActive())
        window->programClock().tick();
      else
        return true;
    }
    return false;
  }
};

}  // namespace bq::test
