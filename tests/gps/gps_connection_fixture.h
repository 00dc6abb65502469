#pragma once
// The wired program with a GPS receiver: a pseudo-terminal stands for the receiver's serial
// port, and the test writes the receiver's sentences into it.
#include <pty.h>
#include <unistd.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "gps/gps_hooks.h"
#include "gps/gps_setup_window.h"
#include "platform/window_tools.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {

inline constexpr int kGpsWaitMs = 5000;  // ample for the reader's own one- and two-second waits

inline const std::string kFix =
    "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
inline const std::string kPosition =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
// The same RMC with status V (void) and its checksum.
inline const std::string kNoFix =
    "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*7D\r\n";

inline const char* const kNotFound =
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
    hangUp();
    if (slave_ >= 0) ::close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  const std::string& path() const { return path_; }
  void send(const std::string& text) const {
    ASSERT_EQ(::write(master_, text.data(), text.size()), ssize_t(text.size()));
  }
  // The receiver taken away: the master side closes, which hangs up the slave side.
  void hangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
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

  // Whether `condition` holds within kGpsWaitMs, the event loop running meanwhile. (QTRY_*
  // macros report to QTest's log, which a failing gtest never sees.)
  static bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kGpsWaitMs);
  }
  QAction* Item(const char* name) const { return window->menuItem(name); }
  bool GpsTicked() const { return window->isItemChecked("mnuGPS"); }
  // Connects with the menu and waits for the fix of the receiver's first sentences.
  void ConnectWithFix() {
    Item("mnuGPS")->trigger();
    receiver.send(kFix + kPosition);
    ASSERT_TRUE(Eventually([&] { return GpsTicked(); }));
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

}  // namespace bq::test
