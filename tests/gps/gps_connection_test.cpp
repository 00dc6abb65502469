// The GPS receiver connected through the main window's Location menu.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSerialPort>
#include <fstream>

#include "common/place_list.h"
#include "dialogs/places_dialog.h"
#include "gps/gps_connection_fixture.h"
#include "platform/settings_store.h"

namespace bq::test {
namespace {

// A GGA whose satellites-in-use field holds "x".
const std::string kBadSentence =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,x,0.9,545.4,M,46.9,M,,*37\r\n";

// Follows one connection from the menu through the first fix, the places window, and the loss of
// the fix.
TEST_F(GpsConnectionTest, TheFirstFixTicksTheMenuStoresTheSettingsAndReachesThePlacesWindow) {
  // This is a reference into the shared state, so each later expectation sees the values as they
  // stand then.
  const GpsConnectionState& gps = programState().gps;
  // The port scan runs inside the trigger, since the expectations below need no waiting.
  Item("mnuGPS")->trigger();
  // With no stored connection text the reader uses this default rate.
  EXPECT_EQ(gps.gpsSettings, "38400,N,8,1");  // nothing stored
  // These flags use -1 for true and 0 for false.
  EXPECT_EQ(gps.gpsReaderWindowOpen, -1);
  // The port number counts from one in the candidate list, so the receiver's path in the second
  // entry gives 2.
  EXPECT_EQ(gps.gpsCommPort, 2);  // port 3 fails first, the scan stops at port 2
  EXPECT_EQ(gps.gpsHasFix, 0);
  // The menu is ticked by a fix, not by the port opening.
  EXPECT_FALSE(GpsTicked());
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());

  // The GGA goes first, and the tick waits for the RMC with status A.
  receiver.send(kPosition + kFix);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  EXPECT_EQ(gps.gpsHasFix, -1);
  EXPECT_EQ(gps.gpsFixEverObtained, -1);
  // The first fix writes the settings in use to the stored connection text.
  EXPECT_EQ(ReadGpsConnectionText(), "38400,N,8,1");
  EXPECT_EQ(gps.gpsSavedSettings, "38400,N,8,1");

  window->showPlaces();
  auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  QPushButton* gpsButton = places->gpsButton(0);
  ASSERT_TRUE(gpsButton->isEnabled());
  gpsButton->click();
  // The fix's fields are turned into decimal degrees. 01131.000 E gives 11 + 31/60 = 11.51667, and
  // 4807.038 N gives 48 + 7.038/60 = 48.1173. The height is the GGA's 545.4.
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "11.51667");
  EXPECT_EQ(places->box(0, PlacesController::kLatitude)->text(), "48.1173");
  EXPECT_EQ(places->box(0, PlacesController::kHeight)->text(), "545.4");
  EXPECT_EQ(places->box(0, PlacesController::kZone)->text(), " 1");  // 11.5 / 15 rounded
  // Unloading makes the next showPlaces load a fresh dialog that reads the current fix state.
  windowRegistry().unload("brellplacefm");

  // Status V clears the fix and the tick, but the reader keeps the port.
  receiver.send(kNoFix);
  ASSERT_TRUE(Eventually([&] { return !GpsTicked(); }));
  EXPECT_EQ(gps.gpsHasFix, 0);
  EXPECT_EQ(gps.gpsReaderWindowOpen, -1);  // still receiving
  window->showPlaces();
  places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  // Without a fix the GPS buttons of both places are disabled.
  EXPECT_FALSE(places->gpsButton(0)->isEnabled());
  EXPECT_FALSE(places->gpsButton(1)->isEnabled());
}

// A fix taken into the first place's column, then a saved place's name typed there and
// confirmed: the fix's coordinates, height and zone stay, and the name stands at them, a
// record's (with its list position) where it stands there.
TEST_F(GpsConnectionTest, AFixTakenBeforeANameIsTypedStaysWithIt) {
  // The program is stopped so that the restart reads the place list written below.
  Exit();
  // Each record is a quoted name, longitude, latitude, height and zone, with CRLF kept by binary
  // mode. Fix Hill lies at the fix's coordinates, and Kyiv lies elsewhere.
  std::ofstream(programFolder.path() / kPlaceListFile, std::ios::binary)
      << "\"Kyiv\",30.51667,50.43333,0,2\r\n\"Fix Hill\",11.51667,48.1173,500,3\r\n";
  ASSERT_TRUE(StartAgain());
  // This hook returns the same ports but does not count scans.
  gpsHooks().candidatePorts = [this] { return ports; };
  ConnectWithFix();
  const struct {
    const char* typed;
    int listIndex;
  } cases[] = {{"Kyiv", 0}, {"Fix Hill", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    window->showPlaces();
    auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
    ASSERT_TRUE(places);
    // The dialog must be active before the simulated clicks and keys so that they reach it.
    places->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
    QTest::mouseClick(places->gpsButton(0), Qt::LeftButton);
    QLineEdit* name = places->nameBox(0)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    // Ctrl+A selects the old name so that the typed one replaces it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, c.typed);
    // Tab leaves the box, which confirms the name. The coordinates and height are checked
    // afterwards to show the fix values survive it.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "11.51667");
    EXPECT_EQ(places->box(0, PlacesController::kHeight)->text(), "545.4");
    QTest::mouseClick(places->acceptButton(), Qt::LeftButton);
    // Runs the deletion that accepting posted, so the next round opens a fresh places window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const PlaceRecord& first = programState().place1;
    EXPECT_EQ(first.name, c.typed);
    EXPECT_EQ(first.longitude, 11.51667);  // 11 degrees 31 minutes east
    EXPECT_EQ(first.latitude, 48.1173);    // 48 degrees 7.038 minutes north
    EXPECT_EQ(first.height, 545.4);
    EXPECT_EQ(first.timeZone, 1);  // 11.5 / 15 rounded
    // Kyiv's record lies elsewhere, so it gets no list position (0). Fix Hill stands at its own
    // record's coordinates and takes that record's position, 2, for the second record.
    EXPECT_EQ(first.listIndex, c.listIndex);
  }
}

TEST_F(GpsConnectionTest, TheRateChosenInTheSetupWindowIsScannedAndStoredAtTheFix) {
  // With a single candidate, the receiver is port 1.
  ports = {receiver.path()};  // the receiver on port 1
  Item("mnuGPSsetup")->trigger();
  // Held by QPointer: the window deletes itself once the scan is over.
  QPointer<GpsSetupWindow> setup = SetupWindow();
  ASSERT_TRUE(setup && setup->isVisible());
  EXPECT_TRUE(setup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, -1);
  EXPECT_EQ(setup->baudRates()->currentText(), "38400");  // nothing stored
  setup->baudRates()->setCurrentIndex(setup->baudRates()->findText("4800"));
  // OK starts the scan at once with the chosen rate, as the expectations right after the click
  // show.
  Button(setup, "OKButton")->click();

  EXPECT_EQ(programState().gps.gpsSettings, "4800,N,8,1");
  EXPECT_EQ(programState().gps.gpsCommPort, 1);
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, -1);  // up for a while after the scan
  // Waits until the setup window closes itself.
  ASSERT_TRUE(Eventually([&] { return programState().gps.gpsSetupWindowOpen == 0; }));
  // After deletion the QPointer is null, so this holds whether the window is gone or only hidden.
  EXPECT_FALSE(setup && setup->isVisible());

  receiver.send(kFix);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  // The rate chosen in the setup window is the one stored at the fix.
  EXPECT_EQ(ReadGpsConnectionText(), "4800,N,8,1");
}

TEST_F(GpsConnectionTest, WithoutAPortItAsksScansAgainOnNoAndShowsTheSetupOnYes) {
  // The stored rate is the one the setup window shows at the end.
  SaveGpsConnectionText("56000,N,8,1");
  ports = {"/nonexistent/gps-port-1"};
  // Answers are used in order, one for each not-found question. Each No scans again, and Yes opens
  // the setup window, so there are three questions and three scans.
  messages->answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::No,
                       MessageBoxes::Answer::Yes};
  Item("mnuGPS")->trigger();
  EXPECT_THAT(messages->texts, ::testing::ElementsAre(kNotFound, kNotFound, kNotFound));
  EXPECT_EQ(scans, 3);
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);  // loaded without a port
  GpsSetupWindow* setup = SetupWindow();
  ASSERT_TRUE(setup && setup->isVisible());
  EXPECT_EQ(setup->baudRates()->currentText(), "56000");
}

TEST_F(GpsConnectionTest, CancelToTheNotFoundQuestionStopsScanning) {
  ports = {"/nonexistent/gps-port-1"};
  // Cancel answers the second question, ending the loop after two scans.
  messages->answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Cancel};
  Item("mnuGPS")->trigger();
  EXPECT_THAT(messages->texts, ::testing::ElementsAre(kNotFound, kNotFound));
  EXPECT_EQ(messages->iconOf[kNotFound], MessageBoxes::Icon::Question);
  EXPECT_EQ(scans, 2);
  // After Cancel the reader window closes from the event loop, so the test waits for it.
  ASSERT_TRUE(Eventually([&] { return programState().gps.gpsReaderWindowOpen == 0; }));
  // The pause gives any delayed rescan time to show up in the count.
  QTest::qWait(200);
  EXPECT_EQ(scans, 2) << "no scan after Cancel";
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, 0);
  EXPECT_FALSE(GpsTicked());
}

TEST_F(GpsConnectionTest, WithoutAPortAfterAnEarlierFixNothingIsAsked) {
  // A fix already obtained earlier suppresses the not-found question.
  programState().gps.gpsFixEverObtained = -1;
  ports = {"/nonexistent/gps-port-1"};
  Item("mnuGPS")->trigger();
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, 0);
}

TEST_F(GpsConnectionTest, ABadSentenceIsDroppedAndTheConnectionStays) {
  ConnectWithFix();
  // The GGA with x in its satellites field comes first. Dropping the fix through the following V
  // sentence shows that reading went on past it.
  receiver.send(kBadSentence + kNoFix);
  ASSERT_TRUE(Eventually([&] { return programState().gps.gpsHasFix == 0; }));
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  // The scan count stays at the one from the connection, so the reader was not restarted.
  EXPECT_EQ(scans, 1) << "no restart";
  receiver.send(kFix);
  ASSERT_TRUE(Eventually([&] { return programState().gps.gpsHasFix == -1; }));
  EXPECT_EQ(scans, 1);
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

TEST_F(GpsConnectionTest, AFixWithTheStoredSettingsWritesNothing) {
  // The stored text matches the settings in use at connection.
  SaveGpsConnectionText("38400,N,8,1");
  Item("mnuGPS")->trigger();
  // The file is still 9600 after the fix. The write is decided against the settings remembered at
  // connection, not by reading the file again.
  SaveGpsConnectionText("9600,N,8,1");  // changed behind the program's back
  receiver.send(kFix);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  EXPECT_EQ(ReadGpsConnectionText(), "9600,N,8,1");
}

TEST_F(GpsConnectionTest, DisconnectingClosesThePort) {
  ConnectWithFix();
  // Yes confirms the disconnect question that the second trigger asks.
  messages->answers = {MessageBoxes::Answer::Yes};
  Item("mnuGPS")->trigger();
  EXPECT_EQ(messages->texts.back(), "This will disconnect the GPS, proceed?...");
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, 0);
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
  EXPECT_FALSE(GpsTicked());
  QSerialPort port;
  port.setPortName(QString::fromStdString(receiver.path()));
  // Another serial port can open the same device, so the reader has released it.
  EXPECT_TRUE(port.open(QIODevice::ReadOnly));  // released
}

// A loaded reader sits on its port at the rate it opened with; the setup window's scan button
// closes it and scans again with the rate chosen there.
TEST_F(GpsConnectionTest, ScanningFromTheSetupWindowReopensALoadedReaderAtTheNewRate) {
  ConnectWithFix();
  Item("mnuGPSsetup")->trigger();
  GpsSetupWindow* setup = SetupWindow();
  ASSERT_TRUE(setup);
  setup->baudRates()->setCurrentIndex(setup->baudRates()->findText("9600"));
  Button(setup, "cmdScan")->click();
  // The connection scanned once, so the scan button's scan makes two.
  EXPECT_EQ(scans, 2);
  EXPECT_EQ(programState().gps.gpsSettings, "9600,N,8,1");
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  // The reader is reopened at the new rate and waits for a fix there.
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
  EXPECT_FALSE(GpsTicked());
  // While it scans, the explanation label shows the rate being tested.
  EXPECT_EQ(setup->explanation()->text(), "Testing Baud Rate: 9600");
  receiver.send(kFix);
  ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
  EXPECT_EQ(ReadGpsConnectionText(), "9600,N,8,1");
}

}  // namespace
}  // namespace bq::test
