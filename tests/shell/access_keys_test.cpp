// Access keys in the wired program: while a window other than the main window is active, an
// Alt+letter reaches that window's own controls, opens no menu of the main window and types
// nothing into a text box.
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <set>

#include "dialogs/time_date_controller.h"
#include "platform/window_tools.h"
#include "shell/time_date_wiring.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4;

class AccessKeysTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    StartShippedProgramPastTheSplash();
  }

  // Makes `w` the active window.
  static void Activate(QWidget* w) {
    w->activateWindow();
    // Not qWaitForWindowActive: it counts a dialog active while the main window is.
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
  }

  // Presses Alt+key where the keyboard is; expects that no menu opened and `active` is still
  // the active window.
  static void PressAlt(Qt::Key key, QWidget* active) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : active, key, Qt::AltModifier);
    QApplication::processEvents();
    const std::string name = "Alt+" + QKeySequence(key).toString().toStdString();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name << " opened a menu";
    EXPECT_EQ(QApplication::activeWindow(), active) << name << " left the window";
  }

  // Whether the displayed instant reads `wanted` ("mm/dd/yyyy HH:mm:ss") within 2 s: a
  // button pressed by its access key clicks a moment later.
  static ::testing::AssertionResult Displays(const std::string& wanted) {
    const auto shown = [] {
      const DisplayedInstant& instant = programState().instant;
      return instant.displayedDate + " " + instant.displayedTime;
    };
    if (QTest::qWaitFor([&] { return shown() == wanted; }, 2000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the display shows " << shown();
  }
};

TEST_F(AccessKeysTest, TheTimeAndDateWindowsKeysSetThePresentAndTheRecordedInstant) {
  ProgramState& state = programState();
  state.daylightSaving = 0;
  state.pcTimeZone = state.place1.timeZone;  // the computer's clock is the first place's time
  state.recorded.recordedDate = "03/04/2001";
  state.recorded.recordedTime = "05:06:07";
  timeDate().computerClock = [] { return QDateTime(QDate(2023, 10, 2), QTime(10, 11, 12)); };
  window->toolbarButton(kTimeDateButton)->trigger();
  QWidget* timeDate = FindLoadedWindow("BrellTimedatefm");
  ASSERT_NE(timeDate, nullptr);
  Activate(timeDate);

  PressAlt(Qt::Key_S, timeDate);  // "&Set to the present Date and Time"
  EXPECT_TRUE(Displays("10/02/2023 10:11:12"));
  PressAlt(Qt::Key_L, timeDate);  // "Reset to &Last Recorded Time"
  EXPECT_TRUE(Displays("03/04/2001 05:06:07"));
  EXPECT_EQ(FindLoadedWindow("BrellSearchfm"), nullptr) << "the Search menu's window opened";
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(AccessKeysTest, TheAddTimeWindowsAltSSubtracts) {
  window->toolbarButton(kTimeDateButton)->trigger();
  QWidget* timeDate = FindLoadedWindow("BrellTimedatefm");
  ASSERT_NE(timeDate, nullptr);
  Child<QPushButton>(timeDate, "cmdAddTime")->click();
  QWidget* addTime = FindLoadedWindow("brellAddTimefm");
  ASSERT_NE(addTime, nullptr);
  Activate(addTime);
  programState().instant.displayedDate = "03/01/2024";
  programState().instant.displayedTime = "12:00:00";
  Child<QLineEdit>(addTime, "txtDays")->setText("1");

  PressAlt(Qt::Key_S, addTime);  // "&Subtract"
  EXPECT_TRUE(Displays("02/29/2024 12:00:00"));
  EXPECT_EQ(FindLoadedWindow("BrellSearchfm"), nullptr) << "the Search menu's window opened";
}

// "&Accept", "&Append to Places List" and the second place's "M&ap" share a letter: the key
// moves the focus between them and presses none.
TEST_F(AccessKeysTest, APlacesWindowKeySharedByButtonsMovesTheFocusBetweenThem) {
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));  // the second place's buttons enabled
  QWidget* places = ShowWindow("brellplacefm");
  ASSERT_NE(places, nullptr);
  Activate(places);
  std::set<QString> focused;
  for (int press = 0; press < 3; ++press) {
    PressAlt(Qt::Key_A, places);
    focused.insert(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(focused, (std::set<QString>{"brelllocatexitbut", "Append1but", "Map2but"}));
  EXPECT_TRUE(places->isVisible());
  EXPECT_TRUE(messages->texts.empty()) << "Append asks before it appends";
}

// Only Alt with text is dropped: AltGr, which some systems report as Ctrl+Alt, still types,
// and Alt+Down, which has no text, still opens a drop-down list.
TEST_F(AccessKeysTest, AltGrStillTypesAndAltDownStillOpensAList) {
  QWidget* places = ShowWindow("brellplacefm");
  ASSERT_NE(places, nullptr);
  Activate(places);
  auto* name = Child<QComboBox>(places, "Combo1");
  name->setFocus();
  name->lineEdit()->end(false);
  const std::string before = name->currentText().toStdString();
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_E, QStringLiteral("€"),
                      Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(name->currentText().toStdString(), before + "€");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+Down opened no list";
  name->hidePopup();
}

// Every window other than the main window, a text box of it (a line edit, an editable
// drop-down list or a date picker) that holds the keyboard, the option that enables the box
// where one must be chosen first, and the letters of the main window's menus ("&File",
// "&Location", "&View", "&Help") that the window does not own.
struct ToolWindowCase {
  const char* window;
  const char* textBox;
  const char* enabler = nullptr;
  const char* letters = "FLVH";
};

void PrintTo(const ToolWindowCase& c, std::ostream* out) { *out << c.window << " " << c.textBox; }

class ToolWindowAccessKeysTest : public AccessKeysTest,
                                 public ::testing::WithParamInterface<ToolWindowCase> {};

TEST_P(ToolWindowAccessKeysTest, MenuKeysOfTheMainWindowOpenNothingAndTypeNothing) {
  programState().shell.mapMode = 1;  // the world map locates the first place: boxes to type in
  QWidget* tool = ShowWindow(GetParam().window);
  ASSERT_NE(tool, nullptr);
  Activate(tool);
  if (GetParam().enabler) ClickIndicator(Child<QAbstractButton>(tool, GetParam().enabler));
  QWidget* named = Child<QWidget>(tool, GetParam().textBox);
  ASSERT_NE(named, nullptr);
  auto* combo = qobject_cast<QComboBox*>(named);
  QWidget* box = combo ? combo->lineEdit() : named;
  ASSERT_NE(box, nullptr) << "not an editable list";
  ASSERT_TRUE(box->isEnabled());
  const auto text = [box] {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
    return qobject_cast<QAbstractSpinBox*>(box)->text();
  };
  box->setFocus();
  QWidget* const focus = QApplication::focusWidget();  // an editable list's, for its line edit
  ASSERT_TRUE(focus == box || box->focusProxy() == focus);
  const QString before = text();

  for (const char* letter = GetParam().letters; *letter; ++letter)
    PressAlt(Qt::Key(*letter), tool);
  EXPECT_EQ(text().toStdString(), before.toStdString());
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_TRUE(messages->texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ToolWindowAccessKeysTest,
    ::testing::Values(ToolWindowCase{"brellPreferencesfm", "txtMeridian"},
                      ToolWindowCase{"brellTimeLapse", "Text1"},
                      ToolWindowCase{"brellplacefm", "Combo1"},
                      ToolWindowCase{"BrellViewOrientfm", "Text1", "optFixedAzimuth1"},
                      ToolWindowCase{"brellOrreryfm", "txtRotZ"},
                      ToolWindowCase{"BrellMapfm", "Text1"},
                      ToolWindowCase{"BrellSearchfm", "beginHoursText"},
                      ToolWindowCase{"BrellTimedatefm", "datePicker", nullptr, "FVH"},
                      ToolWindowCase{"brellAddTimefm", "txtDays"}),
    [](const ::testing::TestParamInfo<ToolWindowCase>& info) {
      return std::string(info.param.window);
    });

// The main window's own keys still act in the main window, and an open menu takes its items'
// letters with Alt still held.
TEST_F(AccessKeysTest, TheMainWindowsMenusKeepTheirKeys) {
  Activate(window.get());
  QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);  // "&Define Timer constants"
  EXPECT_NE(FindLoadedWindow("brellTimeLapse"), nullptr);
  Activate(window.get());
  QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);  // "&Location"
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr) << "Alt+L opened no menu";
  // Alt held from Alt+L: the menu receives P with Alt and no new press of Alt (which would
  // close it).
  QKeyEvent places(QEvent::KeyPress, Qt::Key_P, Qt::AltModifier, "p");  // "&Places"
  QApplication::sendEvent(menu, &places);
  EXPECT_NE(FindLoadedWindow("brellplacefm"), nullptr);
}

}  // namespace
}  // namespace bq::test
