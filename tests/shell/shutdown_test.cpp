// Closing: the placement kept, the windows unloaded with the search window last, the work
// files closed, and the guard that ends a stalled close.
#include <QAction>
#include <QEventLoop>
#include <QTest>
#include <csignal>

#include "platform/settings_store.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

using ShutdownTest = ShellTest;

TEST_F(ShutdownTest, ClosingKeepsThePlacementAndUnloadsTheWindows) {
  Register("BrellSearchfm", &programState().windows.searchWindowOpen);
  Register("brellplacefm");
  Register("BrellTimedatefm");
  Register("brellOrreryfm");  // not open: nothing to unload
  window->setEndProgram([this] { unloaded.push_back("end"); });
  ASSERT_TRUE(StartProgram());
  for (const char* name : {"BrellSearchfm", "BrellTimedatefm", "brellplacefm"})
    windowRegistry().load(name);
  window->showNormal();
  window->setGeometry(100, 50, 600, 400);

  window->menuItem("Exitfm")->trigger();
  EXPECT_EQ(unloaded, (std::vector<std::string>{"brellplacefm", "BrellTimedatefm",
                                                "BrellSearchfm", "end"}));
  EXPECT_EQ(programState().windows.appClosing, -1);
  EXPECT_FALSE(window->shutdownTimer().isActive());
  // The placement is stored in twips, 15 per pixel: the 100, 50, 600 and 400 pixels set above
  // become 1500, 750, 9000 and 6000.
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainLeft"), "1500");
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainTop"), "750");
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainWidth"), "9000");
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainHeight"), "6000");
}

// The session's request to end (SIGTERM at logout) closes the program as Exit does.
TEST_F(ShutdownTest, ATerminationRequestKeepsThePlacementAsANormalClose) {
  ASSERT_TRUE(StartProgram());
  window->showNormal();
  window->setGeometry(100, 50, 600, 400);
  ASSERT_EQ(::raise(SIGTERM), 0);
  // The signal is acted on through the event loop, so the test waits up to 50 rounds of 10 ms for
  // the end callback before checking.
  for (int i = 0; i < 50 && programEnds == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(programState().windows.appClosing, -1);
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainLeft"), "1500");
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainWidth"), "9000");
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainHeight"), "6000");
}

TEST_F(ShutdownTest, AMinimisedWindowLeavesTheStoredPlacement) {
  ASSERT_TRUE(StartProgram());
  SaveSetting("BrellQuarnet", "Settings", "MainWidth", "12345");
  // Minimised, the window's geometry is not written, so the width saved just before survives the
  // close; the close still ends the program once and stops the guard.
  window->showMinimized();
  window->close();
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainWidth"), "12345");
  EXPECT_EQ(programEnds, 1);
  EXPECT_FALSE(window->shutdownTimer().isActive());
}

TEST_F(ShutdownTest, TheGuardEndsAStalledClose) {
  std::vector<std::string> order;
  QEventLoop stalled;
  // A window whose unloading never finishes by itself.
  windowRegistry().addWindow("brellOrreryfm", {[] { return nullptr; }, [&] { stalled.exec(); }});
  window->setStallEnd([&] {
    order.push_back("program ended");
    stalled.quit();
  });
  window->setEndProgram([&] { order.push_back("closed normally"); });
  ASSERT_TRUE(StartProgram());
  window->shutdownTimer().setInterval(50);
  window->exitProgram();
  ASSERT_GE(order.size(), 1u);
  EXPECT_EQ(order[0], "program ended");
}

}  // namespace
}  // namespace bq::test
