/*
 * Drives the time and date window through its child widgets, found by object name, over the
 * fixture's recording controller, and checks what reaches the shared program state. Each test sets
 * the fixture's clock, zones or rise and set lines first, then calls open, which builds and shows
 * a window bound to that controller. Results are read back as the displayed date and time and as
 * hook counters such as ephemeralsRuns. The window is held by a QPointer, so a test can tell when
 * a close or an unload has destroyed it.
 */
#include "dialogs/time_date_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include "support/png_for_viewing.h"
#include "time_date_fixture.h"

namespace bq {
namespace {

class TimeDateDialogTest : public test::TimeDateFixture {
 protected:
  // Runs before the fixture's own teardown, so the window is closed and any deferred deletion it
  // queued is carried out while the controller it was built on still exists.
  ~TimeDateDialogTest() override {
    if (dialog) dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void open() {
    // The window gets no parent; the QPointer becomes null once the window is deleted, which the
    // last test relies on.
    dialog = new TimeDateWindow(controller);
    dialog->show();
  }
  template <typename T>
  T* control(const char* name) {
    T* found = dialog->findChild<T*>(name);
    // A wrong name fails the test but still returns nullptr, so the name is printed with the
    // failure to show which lookup missed.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void doubleClickRow(QListView* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // The single click first selects the row, as a real press does before a double click; the
    // second test reads that selection back.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  QPointer<TimeDateWindow> dialog;
};

TEST_F(TimeDateDialogTest, PickingTheMoladOfTishrey5784MovesTheDisplayToItInZone2) {
  clock = QDateTime(QDate(2023, 3, 1), QTime(9, 0, 0));  // the window opens on 5783
  // The molad list and the displayed time are compared in this zone, so the default zone of the
  // first place is checked rather than assumed.
  ASSERT_EQ(programState().place1.timeZone, 2.0f);
  open();
  EXPECT_EQ(control<QDateEdit>("datePicker")->text(), "05/14/2008");
  EXPECT_EQ(control<QTimeEdit>("timePicker")->text(), "12:00:00");

  auto* years = control<QComboBox>("cmbMoladim");
  const int year5784 = years->findText("5784");
  years->setCurrentIndex(year5784);
  // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
  // signal is raised by hand to fill the molad list.
  emit years->activated(year5784);
  auto* moladim = control<QListView>("lstMoladim");
  ASSERT_EQ(moladim->model()->index(0, 0).data().toString(),
            "Molad of Tishrey 5784: Friday Sep-15-2023  05:49:00 UT+2.35");
  const QRect first = moladim->visualRect(moladim->model()->index(0, 0));
  QTest::mouseClick(moladim->viewport(), Qt::LeftButton, {}, first.center());
  // Read just before the jump, so exactly one ephemerals run can be tied to it.
  const int before = ephemeralsRuns;
  control<QPushButton>("cmdGoMolad")->click();

  // The list gives 05:49 at UT+2.35, that is 2 h 21 min ahead of UT: 05:49 less 2:21 is 03:28 UT,
  // which in zone 2 is the 05:28 shown.
  EXPECT_EQ(displayedDate(), "09/15/2023");
  EXPECT_EQ(displayedTime(), "05:28:00");
  EXPECT_EQ(ephemeralsRuns, before + 1);
  EXPECT_EQ(control<QDateEdit>("datePicker")->text(), "09/15/2023");
  EXPECT_EQ(control<QTimeEdit>("timePicker")->text(), "05:28:00");
}

TEST_F(TimeDateDialogTest, DoubleClickOnARiseAndSetLineMovesTheDisplayToThatEvent) {
  programState().place2.timeZone = 3.0f;
  riseSetLines = {"Sunrise of 1st place at: 05/14/2008, 04:41:12",
                  "Moonset at 2nd place at: 05/14/2008, 01:10:00"};
  open();
  auto* frame = control<QGroupBox>("fmRiseSet");
  EXPECT_FALSE(frame->isVisible());
  // The rise and set frame stays hidden until its button is pressed.
  control<QPushButton>("cmdRiseSet")->click();
  EXPECT_TRUE(frame->isVisible());
  auto* list = control<QListView>("lstRiseSet");

  doubleClickRow(list, 0);
  EXPECT_EQ(displayedDate(), "05/14/2008");
  EXPECT_EQ(displayedTime(), "04:41:12");
  // This line's time is at the second place, set to zone 3; shown in the first place's zone 2 it
  // becomes one hour earlier, 01:10 to 00:10.
  doubleClickRow(list, 1);
  EXPECT_EQ(displayedDate(), "05/14/2008");
  EXPECT_EQ(displayedTime(), "00:10:00");
  EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 1);
}

// Opening the rise and set list near the bottom of the screen lifts the window instead of
// letting it grow past the screen's edge.
TEST_F(TimeDateDialogTest, TheRiseAndSetListNeverPushesTheWindowOffTheScreen) {
  open();
  const QRect free = dialog->screen()->availableGeometry();
  // Placing the top at bottom minus height plus one puts the frame's bottom edge exactly on the
  // screen's last free row, so any growth would cross it.
  dialog->move(dialog->x(), free.bottom() - dialog->frameGeometry().height() + 1);
  // Lets the window system apply the move before heights are measured.
  QApplication::processEvents();
  const int heightBefore = dialog->frameGeometry().height();
  control<QPushButton>("cmdRiseSet")->click();
  QApplication::processEvents();
  ASSERT_TRUE(control<QGroupBox>("fmRiseSet")->isVisible());
  ASSERT_GT(dialog->frameGeometry().height(), heightBefore);  // it did grow
  EXPECT_LE(dialog->frameGeometry().bottom(), free.bottom());
  EXPECT_GE(dialog->frameGeometry().top(), free.top());
}

TEST_F(TimeDateDialogTest, PickersAndAcceptButtonMakeTheDisplayedInstant) {
  open();
  control<QDateEdit>("datePicker")->setDate(QDate(2001, 2, 3));
  control<QTimeEdit>("timePicker")->setTime(QTime(4, 5, 6));
  control<QPushButton>("brelltimedateexitbut")->click();
  // Saves a picture of the window for a person to look at; nothing is compared against it.
  test::SaveForViewing(dialog->grab().toImage(), "time_date_dialog");
  EXPECT_EQ(displayedDate(), "02/03/2001");
  EXPECT_EQ(displayedTime(), "04:05:06");
}

TEST_F(TimeDateDialogTest, ToggleSwitchesTheListsAndClosingUnloads) {
  open();
  auto* moladim = control<QListView>("lstMoladim");
  auto* details = control<QListView>("lstYearInfo");
  EXPECT_TRUE(moladim->isVisible());
  EXPECT_FALSE(details->isVisible());
  control<QPushButton>("cmdToggle")->click();
  EXPECT_FALSE(moladim->isVisible());
  EXPECT_TRUE(details->isVisible());
  dialog->close();
  // Closing the window also unloads the controller and clears the program's open-window flag.
  EXPECT_FALSE(controller.loaded());
  EXPECT_EQ(programState().windows.timeDateWindowOpen, 0);
}

TEST_F(TimeDateDialogTest, AHiddenLoadKeepsItsStateWhenTheWindowOpens) {
  // Loads the controller with no window, as a script would, which runs the ephemerals once.
  controller.showInstant("09/15/2023", "05:28:00");
  ASSERT_TRUE(controller.loaded());
  const int before = ephemeralsRuns;
  open();
  EXPECT_EQ(ephemeralsRuns, before) << "no second load";
  EXPECT_EQ(control<QDateEdit>("datePicker")->text(), "09/15/2023");
  controller.unload();  // a script closing the window
  // The window goes through a deferred deletion, so the queue is flushed before checking that the
  // QPointer has become null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace bq
