/*
 * Drives the view orientation window and the preferences window through real widget clicks and key
 * presses, then checks the shared program state, the display hooks and the compass pixels they
 * leave behind. The fixture resets the global program state before each test and closes every
 * top-level window after it, flushing deferred deletes so no window outlives its test. The hooks
 * recorder counts recomputes and keeps the view item handed to the display for each pane, so a
 * test zeroes a counter just before the action it measures.
 */
#include "dialogs/view_orientation_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "common/program_state.h"
#include "dialogs/compass_geometry.h"
#include "dialogs/compass_picture.h"
#include "dialogs/preferences_window.h"
#include "display_dialog_hook_recorder.h"
#include "platform/preferences_store.h"
#include "shell/display_preferences.h"
#include "shell/fake_display_applier.h"
#include "support/collecting_message_boxes.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"
#include "support/temp_settings_folder.h"
#include "support/widget_clicks.h"

namespace bq {
namespace {

using test::Child;
using test::ClickIndicator;

using ViewItem = DisplayApplier::ViewItem;

// Deletes the windows that closing released.
void ReleaseClosedWindows() {
  // No event loop runs in these tests, so deletions queued by closing are dispatched by hand here
  // rather than left pending into the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click on a radio button's or check box's indicator.
class ViewOrientationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    // Every window reads and writes this global state, so each test starts from defaults instead
    // of whatever the previous test left.
    programState() = ProgramState{};
    // Split screen is switched on, and every test here works the second place's controls or
    // compass alongside the first.
    programState().prefs.splitScreen = 1;
  }
  void TearDown() override {
    // Windows a test allocated with new are not deleted by the test itself; they are closed here
    // and then freed by flushing the deferred deletes.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    ReleaseClosedWindows();
  }
  test::TempSettingsFolder settings_;
  test::DisplayDialogHookRecorder hooks_;
  // Collects message box texts instead of showing them; the Hebrew names test expects it to stay
  // empty.
  test::ScopedMessageCollector messages_;
};

TEST_F(ViewOrientationWindowTest, SunForTheFirstPlaceAndLeoForTheSecond) {
  auto* window = new ViewOrientationWindow;
  window->show();
  ClickIndicator(Child<QRadioButton>(window, "optFixedSun1"));
  ClickIndicator(Child<QRadioButton>(window, "optPlanet2"));
  QComboBox* planets2 = Child<QComboBox>(window, "cmbPlanets2");
  ASSERT_TRUE(planets2->isEnabled());
  // Zeroed after the two radio clicks, so the expected count of 2 comes from typing into the combo
  // box alone.
  hooks_.recomputes = 0;
  QTest::keyClicks(planets2, "Leo");
  EXPECT_EQ(planets2->currentText(), "Leo");

  // The panes centre on the sun and on Leo: the display reads these flags.
  const PlaceView& first = programState().views[0];
  const PlaceView& second = programState().views[1];
  // These flags use -1 for set and 0 for clear.
  EXPECT_EQ(first.fixedOnSun, -1);
  EXPECT_EQ(first.fixedOnMoon, 0);
  EXPECT_EQ(first.viewMode, 1);
  EXPECT_EQ(second.fixedOnMoon, 0);
  EXPECT_EQ(second.fixedOnSun, 0);
  EXPECT_EQ(second.followsBody, -1);
  // A followed body is stored as its slot in the body name list, 12 for Leo, with view mode -14.
  EXPECT_EQ(second.bodyIndex, 12);
  EXPECT_EQ(second.viewMode, -14);
  EXPECT_EQ(programState().bodies.bodyNames[12], "Leo");
  // The second pane follows a body, yet the display receives None for it rather than a view item.
  EXPECT_EQ(hooks_.viewItems[0], ViewItem::Sun);
  EXPECT_EQ(hooks_.viewItems[1], ViewItem::None);
  EXPECT_EQ(hooks_.recomputes, 2);
  EXPECT_TRUE(Child<QRadioButton>(window, "optFixedSun1")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(window, "optFixedMoon1")->isChecked());
}

TEST_F(ViewOrientationWindowTest, NeedlesPointToEachPlacesAzimuthAndTheCompassSetsIt) {
  programState().views[0].viewAzimuth = 270;
  programState().views[1].viewAzimuth = 90;
  ViewOrientationWindow window;
  // Halfway along a needle pointing west, and where it would lie pointing east.
  const QColor needle(128, 255, 255);
  // Pixel positions are the twip geometry divided by kTwipsPerPixel: west is half a needle length
  // left of the pivot, at the pivot's height, and east is the same distance right.
  const QPoint west((kCompassPivotX - kNeedleLengthTwips / 2) / kTwipsPerPixel,
                    kCompassPivotY / kTwipsPerPixel);
  const QPoint east((kCompassPivotX + kNeedleLengthTwips / 2) / kTwipsPerPixel,
                    kCompassPivotY / kTwipsPerPixel);
  const QImage& first = Child<CompassPicture>(&window, "firstCompass")->image();
  const QImage& second = Child<CompassPicture>(&window, "secondCompass")->image();
  test::SaveForViewing(first, "compass_first_west");
  // Azimuth 270 draws the first needle west only, and azimuth 90 draws the second needle east
  // only.
  EXPECT_EQ(first.pixelColor(west), needle);
  EXPECT_NE(first.pixelColor(east), needle);
  EXPECT_EQ(second.pixelColor(east), needle);
  EXPECT_NE(second.pixelColor(west), needle);
  EXPECT_EQ(Child<QLineEdit>(&window, "Text1")->text(), "270");
  EXPECT_EQ(Child<QLineEdit>(&window, "Text2")->text(), "90");

  // A click just left of straight above the pivot picks 360.
  window.show();
  // The compass is checked as enabled only after the fixed-azimuth option is chosen, before any
  // click is sent to it.
  ClickIndicator(Child<QRadioButton>(&window, "optFixedAzimuth1"));
  CompassPicture* compass = Child<CompassPicture>(&window, "firstCompass");
  ASSERT_TRUE(compass->isEnabled());
  // A bearing a hair west of north is expected to come back as 360, not 0, both in the state and
  // in the text box.
  QTest::mouseClick(compass, Qt::LeftButton, {}, QPoint(91, 20));  // 10 twips left of north
  EXPECT_EQ(programState().views[0].viewAzimuth, 360);
  EXPECT_EQ(Child<QLineEdit>(&window, "Text1")->text(), "360");
}

TEST_F(ViewOrientationWindowTest, HebrewNamesRelabelTheFiguresAndTheReloadedBodyLists) {
  ProgramState& m = programState();
  // The first place starts out following Leo, body 12, the same values the first test produces
  // through the window.
  m.views[0].fixedOnMoon = 0;
  m.views[0].followsBody = -1;
  m.views[0].bodyIndex = 12;
  m.views[0].viewMode = -14;
  m.prefs.defaultZoom = "  20%";
  test::FakeDisplayApplier mainWindow;
  // The reload hook below replaces this window with a new one, so the pointer is reassigned there
  // and the later checks read whichever window is current.
  QPointer<ViewOrientationWindow> orientation = new ViewOrientationWindow;
  orientation->show();
  EXPECT_EQ(Child<QComboBox>(orientation, "cmbPlanets1")->currentText(), "Leo");
  // The preferences window's apply and reload requests go to the fake main window and to a fresh
  // orientation window, which takes the old one's place after closing it.
  displayDialogHooks().applyPreferences = [&] { ApplyPreferences(mainWindow); };
  displayDialogHooks().reloadOrientationWindow = [&] {
    orientation->close();
    orientation = new ViewOrientationWindow;
    orientation->show();
  };

  auto* preferences = new PreferencesWindow;
  preferences->show();
  QCheckBox* hebrew = Child<QCheckBox>(preferences, "chkHebrewNames");
  ASSERT_TRUE(hebrew->isEnabled());
  ClickIndicator(hebrew);
  // The preference changes on the click itself, before the preferences window closes.
  EXPECT_EQ(m.prefs.useHebrewNames, -1) << "at once";
  mainWindow.recomputes = 0;
  // The assertions after this read the state left once the preferences window has closed: the
  // recompute count, the Hebrew flag and the reloaded orientation window.
  preferences->close();

  EXPECT_EQ(m.prefs.hebrewMazzolos, 1);
  EXPECT_EQ(mainWindow.recomputes, 1) << "the figures are drawn again with their new names";
  ASSERT_FALSE(orientation.isNull());
  QComboBox* planets1 = Child<QComboBox>(orientation, "cmbPlanets1");
  EXPECT_EQ(planets1->itemText(0), "Kochav");
  EXPECT_EQ(planets1->itemText(7), "D'li");
  // The selection survives the reload: body 12 is now shown under its Hebrew name.
  EXPECT_EQ(planets1->currentText(), "Ari");
  EXPECT_EQ(Child<QComboBox>(orientation, "cmbPlanets2")->itemText(18), "Betulah");
  EXPECT_EQ(m.bodies.bodyNames[12], "Ari");
  // -1 marks the reloaded orientation window as open.
  EXPECT_EQ(m.windows.orientationWindowOpen, -1);
  EXPECT_TRUE(messages_->texts.empty());
}

}  // namespace
}  // namespace bq
