// The main window's function keys where the keyboard is, the zoom box holding the focus: a
// key whose menu item is disabled does nothing, and the zoom box never opens its list on one.
#include <QAction>
#include <QComboBox>

#include "platform/window_tools.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

class FunctionKeysTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    StartShippedProgramPastTheSplash();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    // After start-up the keyboard is in the toolbar's zoom box.
    ASSERT_EQ(QApplication::focusWidget(), window->cmbZoom());
  }

  // Presses `key` where the keyboard is, as the user does.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }

  bool Checked(const char* item) const { return window->isItemChecked(item); }

  // Whether the zoom box's list is open; closes it.
  static bool ListOpened() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
  }
};

TEST_F(FunctionKeysTest, WithOnePaneF4DoesNothingAndTheOtherKeysKeepTheirCommands) {
  Press(Qt::Key_F2);  // "&Split screen" off
  ASSERT_FALSE(Checked("cmdSplitScreen"));
  ASSERT_FALSE(window->menuItem("mnuGridLines2")->isEnabled());
  ASSERT_FALSE(window->menuItem("fmHUDSecond")->isEnabled());
  const bool grids2 = Checked("mnuGridLines2"), hud2 = Checked("fmHUDSecond");
  const int zoom = window->cmbZoom()->currentIndex();

  for (Qt::Key disabled : {Qt::Key_F4, Qt::Key_F6}) {
    SCOPED_TRACE(QKeySequence(disabled).toString().toStdString());
    Press(disabled);
    EXPECT_FALSE(ListOpened()) << "the zoom box opened its list";
    EXPECT_EQ(Checked("mnuGridLines2"), grids2);
    EXPECT_EQ(Checked("fmHUDSecond"), hud2);
    EXPECT_EQ(window->cmbZoom()->currentIndex(), zoom);
    EXPECT_EQ(QApplication::focusWidget(), window->cmbZoom());
  }

  // The keys after it still reach their menu items: each flips its item's mark.
  for (const auto& [key, item] : {std::pair{Qt::Key_F5, "fmHUDfirst"},
                                  std::pair{Qt::Key_F7, "mnuEphemerels"},
                                  std::pair{Qt::Key_F3, "mnuGridLines1"}}) {
    SCOPED_TRACE(item);
    const bool before = Checked(item);
    Press(key);
    EXPECT_NE(Checked(item), before);
    EXPECT_FALSE(ListOpened());
  }
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(FunctionKeysTest, WithTwoPanesF4FlipsTheSecondPlacesGrid) {
  ASSERT_TRUE(Checked("cmdSplitScreen"));
  for (int press = 0; press < 2; ++press) {
    const bool before = Checked("mnuGridLines2");
    Press(Qt::Key_F4);
    EXPECT_NE(Checked("mnuGridLines2"), before);
    EXPECT_EQ(programState().menuChecks.gridLines2 != 0, !before);
    EXPECT_FALSE(ListOpened());
  }
}

TEST_F(FunctionKeysTest, TheZoomBoxStillOpensByMouseAndByAltDown) {
  Press(Qt::Key_F2);  // one pane: F4's item disabled
  Press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(ListOpened()) << "Alt+Down";
  QTest::mouseClick(window->cmbZoom(), Qt::LeftButton);
  EXPECT_TRUE(ListOpened()) << "a click";
}

}  // namespace
}  // namespace bq::test
