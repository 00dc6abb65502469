// A GPS receiver taken away while it sends: its port hangs up, and the serial port reads the end
// of input with whatever errno an earlier call left (the settings save leaves EACCES). Reading
// ends, the fix no longer counts, the program does not spin, and the receiver plugged in again
// is found.
#include <gmock/gmock.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <cerrno>

#include "dialogs/places_dialog.h"
#include "gps/gps_connection_fixture.h"
#include "shell/splash_window.h"
#include "support/cpu_time.h"

namespace bq::test {
namespace {

// A fix at another place (49 N, 123 W), from the receiver plugged in again.
const std::string kFixElsewhere = "$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n";

struct StaleErrno {
  int value;
  const char* name;
  friend void PrintTo(const StaleErrno& e, std::ostream* out) { *out << e.name; }
};

class GpsReceiverTakenAwayTest : public GpsConnectionTest,
                                 public ::testing::WithParamInterface<StaleErrno> {
 protected:
  void SetUp() override {
    GpsConnectionTest::SetUp();
    if (SplashWindow* splash = CurrentSplash()) splash->close();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Leaves `value` in errno whenever the event loop wakes or is about to wait, as a failed call
  // just before leaves it: the serial port's read of the end of input finds it there.
  void KeepErrno(int value) {
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    const auto keep = [value] { errno = value; };
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &errnoKeeper, keep);
    QObject::connect(loop, &QAbstractEventDispatcher::awake, &errnoKeeper, keep);
  }

  // "&Location", then "&Connect to GPS", by their keys in the main window.
  void ConnectToGpsByKeys() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr) << "Alt+L opened no menu";
    QKeyEvent connect(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier, "c");
    QApplication::sendEvent(menu, &connect);
  }

  // The places window opened by its menu item.
  PlacesDialog* OpenPlaces() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->menuItem("mnuLocation")->trigger();
    return qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  }

  QObject errnoKeeper;  // the errno connections end with the test
};

TEST_P(GpsReceiverTakenAwayTest, ReadingEndsTheFixGoesAndConnectFindsTheReceiverAgain) {
  ConnectWithFix();
  KeepErrno(GetParam().value);
  receiver.hangUp();

  // Reading ends at once: the fix lost, as status V loses it.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !GpsTicked(); }, 1000))
      << "the check mark stays after the receiver went";
  const double before = CpuSeconds();
  QTest::qWait(2000);
  EXPECT_LT(CpuSeconds() - before, 0.3) << "processor seconds in the 2 s after the hang-up";
  EXPECT_FALSE(GpsTicked());
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
  EXPECT_EQ(scans, 2) << "one restart about a second later, which finds no port";
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  EXPECT_FALSE(places->gpsButton(0)->isEnabled());
  EXPECT_FALSE(places->gpsButton(1)->isEnabled());
  windowRegistry().unload("brellplacefm");

  // Plugged in again, under another device name; Connect to GPS looks for it.
  PseudoTerminal again;
  ASSERT_FALSE(again.path().empty());
  ports[1] = again.path();
  ConnectToGpsByKeys();
  EXPECT_EQ(scans, 3);
  again.send(kFixElsewhere);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  EXPECT_EQ(programState().gps.gpsCommPort, 2);
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
  places = OpenPlaces();
  ASSERT_TRUE(places);
  places->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(places));
  ASSERT_TRUE(places->gpsButton(0)->isEnabled());
  QTest::mouseClick(places->gpsButton(0), Qt::LeftButton);
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "-123.18533");
  EXPECT_EQ(places->box(0, PlacesController::kLatitude)->text(), "49.27417");
}

INSTANTIATE_TEST_SUITE_P(WhateverErrnoHolds, GpsReceiverTakenAwayTest,
                         ::testing::Values(StaleErrno{EACCES, "EACCES"}, StaleErrno{EIO, "EIO"},
                                           StaleErrno{EAGAIN, "EAGAIN"}, StaleErrno{0, "none"}),
                         [](const ::testing::TestParamInfo<StaleErrno>& info) {
                           return std::string(info.param.name);
                         });

// Plugged in again within the second before the restart: the restart finds it, with no
// action of the user's.
TEST_F(GpsConnectionTest, TheRestartAfterTheReceiverWentFindsItPluggedInAgain) {
  ConnectWithFix();
  receiver.hangUp();
  PseudoTerminal again;
  ASSERT_FALSE(again.path().empty());
  ports[1] = again.path();
  ASSERT_TRUE(Eventually([&] { return scans == 2; }));
  EXPECT_FALSE(GpsTicked());
  again.send(kFixElsewhere);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  EXPECT_EQ(programState().gps.gpsHasFix, -1);
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

// Taken away before any fix: the restart's search finds no port and asks the not-found
// question once; Cancel ends the looking, and nothing more is asked.
TEST_F(GpsConnectionTest, TakenAwayBeforeAnyFixTheRestartAsksOnce) {
  Item("mnuGPS")->trigger();
  ASSERT_EQ(programState().gps.gpsCommPort, 2);
  receiver.send(kNoFix);
  messages->answers = {MessageBoxes::Answer::Cancel};
  receiver.hangUp();
  ASSERT_TRUE(Eventually([&] { return programState().gps.gpsReaderWindowOpen == 0; }));
  QTest::qWait(2000);
  EXPECT_THAT(messages->texts, ::testing::ElementsAre(kNotFound));
  EXPECT_EQ(scans, 2);
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, 0);
  EXPECT_FALSE(GpsTicked());
}

}  // namespace
}  // namespace bq::test
