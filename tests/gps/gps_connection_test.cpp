// The GPS receiver connected through the main window's Location menu: a pseudo-terminal stands
// for the receiver's serial port, and the test writes the receiver's sentences into it.
#include <gmock/gmock.h>
#include <pty.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <fstream>

#include "common/place_list.h"
#include "dialogs/places_dialog.h"
#include "gps/gps_hooks.h"
#include "gps/gps_setup_window.h"
#include "platform/settings_store.h"
#include "platform/window_tools.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kWaitMs = 5000;  // ample for the reader's own one- and two-second waits

const std::string kFix = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
const std::string kPosition =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
// The same RMC with status V (void) and its checksum.
const std::string kNoFix =
    "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*7D\r\n";
// A GGA whose satellites-in-use field holds "x".
const std::string kBadSentence =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,x,0.9,545.4,M,46.9,M,,*37\r\n";

const char* kNotFound =
    "GSP device not found or no signal detected after searching for 18 minutes.\r\n"
    "Do you want to find the connection to your GPS yourself?\r\n\r\n"
    "(If you forgot to insert your GPS device into a USB connection, \r\n"
    "answer ''No'', and insert your device into a USB port.)";

// A pseudo-terminal: the program opens its slave side as a serial port; what the test writes
// into the master side is what the receiver sends.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0) path_ = name;
  }
  ~PseudoTerminal() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }
  const std::string& path() const { return path_; }
  void send(const std::string& text) const {
    ASSERT_EQ(::write(master_, text.data(), text.size()), ssize_t(text.size()));
  }

 private:
  int master_ = -1, slave_ = -1;
  std::string path_;
};

class GpsConnectionTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    ASSERT_FALSE(receiver.path().empty());
    gpsHooks().candidatePorts = [this] {
      ++scans;
      return ports;
    };
    ASSERT_TRUE(StartProgram());
    messages->texts.clear();
  }
  void TearDown() override {
    WiredProgramTest::TearDown();
    gpsHooks() = GpsHooks{};
  }

  QAction* Item(const char* name) const { return window->menuItem(name); }
  bool GpsTicked() const { return window->isItemChecked("mnuGPS"); }
  // Connects with the menu and waits for the fix of the receiver's first sentences.
  void ConnectWithFix() {
    Item("mnuGPS")->trigger();
    receiver.send(kFix + kPosition);
    QTRY_VERIFY_WITH_TIMEOUT(GpsTicked(), kWaitMs);
  }
  static GpsSetupWindow* SetupWindow() {
    return qobject_cast<GpsSetupWindow*>(windowRegistry().load("GPSsetup"));
  }
  static QPushButton* Button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(name);
  }

  PseudoTerminal receiver;
  // Port 1 and port 3 are absent, the receiver is on port 2.
  std::vector<std::string> ports{"/nonexistent/gps-port-1", receiver.path(),
                                 "/nonexistent/gps-port-3"};
  int scans = 0;
};

TEST_F(GpsConnectionTest, TheFirstFixTicksTheMenuStoresTheSettingsAndReachesThePlacesWindow) {
  const GpsConnectionState& gps = programState().gps;
  Item("mnuGPS")->trigger();
  EXPECT_EQ(gps.gpsSettings, "38400,N,8,1");  // nothing stored
  EXPECT_EQ(gps.gpsReaderWindowOpen, -1);
  EXPECT_EQ(gps.gpsCommPort, 2);  // port 3 fails first, the scan stops at port 2
  EXPECT_EQ(gps.gpsHasFix, 0);
  EXPECT_FALSE(GpsTicked());
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());

  receiver.send(kPosition + kFix);
  QTRY_VERIFY_WITH_TIMEOUT(GpsTicked(), kWaitMs);
  EXPECT_EQ(gps.gpsHasFix, -1);
  EXPECT_EQ(gps.gpsFixEverObtained, -1);
  EXPECT_EQ(ReadGpsConnectionText(), "38400,N,8,1");
  EXPECT_EQ(gps.gpsSavedSettings, "38400,N,8,1");

  window->showPlaces();
  auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  QPushButton* gpsButton = places->gpsButton(0);
  ASSERT_TRUE(gpsButton->isEnabled());
  gpsButton->click();
  EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "11.51667");
  EXPECT_EQ(places->box(0, PlacesController::kLatitude)->text(), "48.1173");
  EXPECT_EQ(places->box(0, PlacesController::kHeight)->text(), "545.4");
  EXPECT_EQ(places->box(0, PlacesController::kZone)->text(), " 1");  // 11.5 / 15 rounded
  windowRegistry().unload("brellplacefm");

  receiver.send(kNoFix);
  QTRY_VERIFY_WITH_TIMEOUT(!GpsTicked(), kWaitMs);
  EXPECT_EQ(gps.gpsHasFix, 0);
  EXPECT_EQ(gps.gpsReaderWindowOpen, -1);  // still receiving
  window->showPlaces();
  places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_TRUE(places);
  EXPECT_FALSE(places->gpsButton(0)->isEnabled());
  EXPECT_FALSE(places->gpsButton(1)->isEnabled());
}

// A fix taken into the first place's column, then a saved place's name typed there and
// confirmed: the fix's coordinates, height and zone stay, and the name stands at them, a
// record's (with its list position) where it stands there.
TEST_F(GpsConnectionTest, AFixTakenBeforeANameIsTypedStaysWithIt) {
  Exit();
  std::ofstream(programFolder.path() / kPlaceListFile, std::ios::binary)
      << "\"Kyiv\",30.51667,50.43333,0,2\r\n\"Fix Hill\",11.51667,48.1173,500,3\r\n";
  ASSERT_TRUE(StartAgain());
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
    places->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
    QTest::mouseClick(places->gpsButton(0), Qt::LeftButton);
    QLineEdit* name = places->nameBox(0)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, c.typed);
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(places->box(0, PlacesController::kLongitude)->text(), "11.51667");
    EXPECT_EQ(places->box(0, PlacesController::kHeight)->text(), "545.4");
    QTest::mouseClick(places->acceptButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const PlaceRecord& first = programState().place1;
    EXPECT_EQ(first.name, c.typed);
    EXPECT_EQ(first.longitude, 11.51667);  // 11 degrees 31 minutes east
    EXPECT_EQ(first.latitude, 48.1173);    // 48 degrees 7.038 minutes north
    EXPECT_EQ(first.height, 545.4);
    EXPECT_EQ(first.timeZone, 1);  // 11.5 / 15 rounded
    EXPECT_EQ(first.listIndex, c.listIndex);
  }
}

TEST_F(GpsConnectionTest, TheRateChosenInTheSetupWindowIsScannedAndStoredAtTheFix) {
  ports = {receiver.path()};  // the receiver on port 1
  Item("mnuGPSsetup")->trigger();
  // Held by QPointer: the window deletes itself once the scan is over.
  QPointer<GpsSetupWindow> setup = SetupWindow();
  ASSERT_TRUE(setup && setup->isVisible());
  EXPECT_TRUE(setup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, -1);
  EXPECT_EQ(setup->baudRates()->currentText(), "38400");  // nothing stored
  setup->baudRates()->setCurrentIndex(setup->baudRates()->findText("4800"));
  Button(setup, "OKButton")->click();

  EXPECT_EQ(programState().gps.gpsSettings, "4800,N,8,1");
  EXPECT_EQ(programState().gps.gpsCommPort, 1);
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, -1);  // up for a while after the scan
  QTRY_COMPARE_WITH_TIMEOUT(programState().gps.gpsSetupWindowOpen, std::int16_t(0), kWaitMs);
  EXPECT_FALSE(setup && setup->isVisible());

  receiver.send(kFix);
  QTRY_VERIFY_WITH_TIMEOUT(GpsTicked(), kWaitMs);
  EXPECT_EQ(ReadGpsConnectionText(), "4800,N,8,1");
}

TEST_F(GpsConnectionTest, WithoutAPortItAsksScansAgainOnNoAndShowsTheSetupOnYes) {
  SaveGpsConnectionText("56000,N,8,1");
  ports = {"/nonexistent/gps-port-1"};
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
  messages->answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Cancel};
  Item("mnuGPS")->trigger();
  EXPECT_THAT(messages->texts, ::testing::ElementsAre(kNotFound, kNotFound));
  EXPECT_EQ(messages->iconOf[kNotFound], MessageBoxes::Icon::Question);
  EXPECT_EQ(scans, 2);
  QTRY_COMPARE_WITH_TIMEOUT(programState().gps.gpsReaderWindowOpen, std::int16_t(0), kWaitMs);
  QTest::qWait(200);
  EXPECT_EQ(scans, 2) << "no scan after Cancel";
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, 0);
  EXPECT_FALSE(GpsTicked());
}

TEST_F(GpsConnectionTest, WithoutAPortAfterAnEarlierFixNothingIsAsked) {
  programState().gps.gpsFixEverObtained = -1;
  ports = {"/nonexistent/gps-port-1"};
  Item("mnuGPS")->trigger();
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  EXPECT_EQ(programState().gps.gpsSetupWindowOpen, 0);
}

TEST_F(GpsConnectionTest, ABadSentenceIsDroppedAndTheConnectionStays) {
  ConnectWithFix();
  receiver.send(kBadSentence + kNoFix);
  QTRY_COMPARE_WITH_TIMEOUT(programState().gps.gpsHasFix, std::int16_t(0), kWaitMs);
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  EXPECT_EQ(scans, 1) << "no restart";
  receiver.send(kFix);
  QTRY_COMPARE_WITH_TIMEOUT(programState().gps.gpsHasFix, std::int16_t(-1), kWaitMs);
  EXPECT_EQ(scans, 1);
  EXPECT_THAT(messages->texts, ::testing::IsEmpty());
}

TEST_F(GpsConnectionTest, AFixWithTheStoredSettingsWritesNothing) {
  SaveGpsConnectionText("38400,N,8,1");
  Item("mnuGPS")->trigger();
  SaveGpsConnectionText("9600,N,8,1");  // changed behind the program's back
  receiver.send(kFix);
  QTRY_VERIFY_WITH_TIMEOUT(GpsTicked(), kWaitMs);
  EXPECT_EQ(ReadGpsConnectionText(), "9600,N,8,1");
}

TEST_F(GpsConnectionTest, DisconnectingClosesThePort) {
  ConnectWithFix();
  messages->answers = {MessageBoxes::Answer::Yes};
  Item("mnuGPS")->trigger();
  EXPECT_EQ(messages->texts.back(), "This will disconnect the GPS, proceed?...");
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, 0);
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
  EXPECT_FALSE(GpsTicked());
  QSerialPort port;
  port.setPortName(QString::fromStdString(receiver.path()));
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
  EXPECT_EQ(scans, 2);
  EXPECT_EQ(programState().gps.gpsSettings, "9600,N,8,1");
  EXPECT_EQ(programState().gps.gpsReaderWindowOpen, -1);
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
  EXPECT_FALSE(GpsTicked());
  EXPECT_EQ(setup->explanation()->text(), "Testing Baud Rate: 9600");
  receiver.send(kFix);
  QTRY_VERIFY_WITH_TIMEOUT(GpsTicked(), kWaitMs);
  EXPECT_EQ(ReadGpsConnectionText(), "9600,N,8,1");
}

}  // namespace
}  // namespace bq::test
