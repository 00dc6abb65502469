// The preferences and the time and date windows open centred on the main window at the size
// their layout gives them, and wholly on the screen.
#include <QScreen>

#include "wired_program_fixture.h"

namespace bq::test {
namespace {

class SettingsWindowPlacementTest : public WiredProgramTest {};

TEST_F(SettingsWindowPlacementTest, CentredAtTheirOwnSizeAndWhollyOnTheScreen) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect screen = window->screen()->availableGeometry();
  const QSize large = screen.size() * 0.9;
  const struct {
    const char* where;
    QRect main;
    bool centred;  // whether the window fits centred on the main window
  } mains[] = {
      {"main window in the screen's middle",
       QRect(screen.center() - QPoint(large.width() / 2, large.height() / 2), large), true},
      {"main window at the bottom right",
       QRect(screen.bottomRight() - QPoint(300, 200), QSize(600, 400)), false},
  };
  for (const char* name : {"brellPreferencesfm", "BrellTimedatefm"}) {
    for (const auto& m : mains) {
      SCOPED_TRACE(std::string(name) + ", " + m.where);
      window->setGeometry(m.main);
      QWidget* tool = windowRegistry().load(name);
      ASSERT_TRUE(tool);
      const QSize placedSize = tool->size();
      tool->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
      EXPECT_EQ(tool->size(), placedSize) << "placed at another size than it shows";
      const QRect frame = tool->frameGeometry();
      if (frame.width() <= screen.width()) {
        EXPECT_GE(frame.left(), screen.left());
        EXPECT_LE(frame.right(), screen.right());
      } else {
        EXPECT_EQ(frame.left(), screen.left());
      }
      if (frame.height() <= screen.height()) {
        EXPECT_GE(frame.top(), screen.top());
        EXPECT_LE(frame.bottom(), screen.bottom());
      } else {
        EXPECT_EQ(frame.top(), screen.top());
      }
      // Centred by its size before it is shown, without the frame the window system adds.
      constexpr int kFrameSlack = 4;
      const QPoint mainCentre = window->frameGeometry().center();
      if (m.centred && frame.width() <= screen.width()) {
        EXPECT_NEAR(frame.center().x(), mainCentre.x(), kFrameSlack);
      }
      if (m.centred && frame.height() <= screen.height()) {
        EXPECT_NEAR(frame.center().y(), mainCentre.y(), kFrameSlack);
      }
      windowRegistry().unload(name);
    }
  }
}

}  // namespace
}  // namespace bq::test
