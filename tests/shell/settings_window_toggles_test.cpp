// The time and date, viewing-orientation and preferences windows and the add/subtract-time
// dialog, opened and closed from the main window with the program's wiring.
#include <QAction>
#include <QPushButton>

#include "dialogs/add_time_dialog.h"
#include "dialogs/time_date_controller.h"
#include "shell/time_date_wiring.h"
#include "shell/window_helpers.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

std::int16_t& State(int index) { return module1().toolbarStates[std::size_t(index)]; }

class SettingsWindowTogglesTest : public WiredProgramTest {
 protected:
  QAction* Button(int index) { return window->toolbarButton(index); }
};

// Each toolbar button's window, and its window flag (none for the preferences).
struct Toggle {
  int button;
  const char* name;
  Flag WindowFlags::*flag;
};
const Toggle kToggles[] = {
    {1, "brellPreferencesfm", nullptr},
    {4, "BrellTimedatefm", &WindowFlags::timeDateWindowOpen},
    {28, "BrellViewOrientfm", &WindowFlags::orientationWindowOpen},
};

TEST_F(SettingsWindowTogglesTest, EachButtonOpensItsWindowOnTopAndClosingReleasesIt) {
  ASSERT_TRUE(StartProgram());
  WindowFlags& flags = module1().windows;
  for (const Toggle& t : kToggles) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(Button(t.button)->isEnabled());
    // Closed by the button, then by the window's own close box.
    for (const bool byButton : {true, false}) {
      Button(t.button)->trigger();
      QWidget* opened = FindLoadedWindow(t.name);
      ASSERT_NE(opened, nullptr);
      EXPECT_TRUE(opened->isVisible());
      EXPECT_TRUE(opened->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      EXPECT_EQ(State(t.button), 1);
      EXPECT_TRUE(Button(t.button)->isChecked());
      if (t.flag) {
        EXPECT_EQ(flags.*t.flag, -1);
      }

      if (byButton)
        Button(t.button)->trigger();
      else
        opened->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(FindLoadedWindow(t.name), nullptr);
      EXPECT_EQ(State(t.button), 0);
      EXPECT_FALSE(Button(t.button)->isChecked());
      if (t.flag) {
        EXPECT_EQ(flags.*t.flag, 0);
      }
    }
  }
}

TEST_F(SettingsWindowTogglesTest, TheOptionsItemShowsThePreferencesAndLeavesTheButtonAlone) {
  ASSERT_TRUE(StartProgram());
  QAction* item = window->menuItem("mnuOptions");
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  QWidget* preferences = FindLoadedWindow("brellPreferencesfm");
  ASSERT_NE(preferences, nullptr);
  EXPECT_TRUE(preferences->isVisible());
  EXPECT_EQ(State(1), 0);
  item->trigger();  // shown again, not a second window
  EXPECT_EQ(FindLoadedWindow("brellPreferencesfm"), preferences);
  preferences->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FindLoadedWindow("brellPreferencesfm"), nullptr);
}

TEST_F(SettingsWindowTogglesTest, TheAddTimeButtonOpensTheRegisteredDialogThatMovesTheInstant) {
  ASSERT_TRUE(StartProgram());
  Button(4)->trigger();
  QWidget* timeDate = FindLoadedWindow("BrellTimedatefm");
  ASSERT_NE(timeDate, nullptr);
  module1().instant.displayedDate = "02/28/2024";
  module1().instant.displayedTime = "23:45:00";
  timeDate->findChild<QPushButton*>("cmdAddTime")->click();
  BrellAddTimefm* addTime = BrellAddTimefm::Loaded(TimeDateWindow());
  ASSERT_NE(addTime, nullptr);
  EXPECT_TRUE(addTime->isVisible());
  EXPECT_EQ(windowRegistry().load("brellAddTimefm"), addTime) << "one dialog, known by name";

  addTime->controller().entries.minutes = "30";
  addTime->controller().cmdAdd_Click();
  // Through the time and date window's Accept: a leap day.
  EXPECT_EQ(module1().instant.displayedDate, "02/29/2024");
  EXPECT_EQ(module1().instant.displayedTime, "00:15:00");
  EXPECT_EQ(TimeDateWindow().pickerDate(), "02/29/2024");

  windowRegistry().unload("brellAddTimefm");
  EXPECT_EQ(BrellAddTimefm::Loaded(TimeDateWindow()), nullptr);
  EXPECT_NE(FindLoadedWindow("BrellTimedatefm"), nullptr) << "the time and date window stays";
}

TEST_F(SettingsWindowTogglesTest, AHiddenLoadShowsInTheWindowAndClosingTheProgramUnloadsIt) {
  ASSERT_TRUE(StartProgram());
  TimeDateController& timeDate = TimeDateWindow();
  timeDate.brelltimedateexitbut_Click("09/15/2023", "05:28:00");  // as a search moves it
  ASSERT_EQ(module1().windows.timeDateWindowOpen, -1);
  EXPECT_EQ(FindLoadedWindow("BrellTimedatefm"), nullptr);
  Button(4)->trigger();
  ASSERT_NE(FindLoadedWindow("BrellTimedatefm"), nullptr);
  EXPECT_EQ(timeDate.pickerDate(), "09/15/2023");
  Button(4)->trigger();

  timeDate.setPickers("01/02/2003", "04:05:06");  // loaded hidden again
  ASSERT_EQ(module1().windows.timeDateWindowOpen, -1);
  window->MDIForm_QueryUnload(0, 0);
  EXPECT_EQ(module1().windows.timeDateWindowOpen, 0);
}

}  // namespace
}  // namespace bq::test
