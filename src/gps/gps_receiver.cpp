#include "gps/gps_receiver.h"

#include <QSerialPort>
#include <exception>

#include "common/call_hook.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "gps/serial_ports.h"
#include "gps/serial_settings.h"
#include "platform/settings_store.h"

namespace bq {
namespace {

constexpr int kSetupCloseWaitMs = 2000;  // the setup window stays up this long after a scan
constexpr int kRestartWaitMs = 1000;     // between closing the reader and loading it again

constexpr const char* kNotFoundQuestion =
    "GSP device not found or no signal detected after searching for 18 minutes.\r\n"
    "Do you want to find the connection to your GPS yourself?\r\n\r\n"
    "(If you forgot to insert your GPS device into a USB connection, \r\n"
    "answer ''No'', and insert your device into a USB port.)";

// Puts the settings on `port`; false when the port refuses one of them.
bool ApplySettings(QSerialPort& port, const SerialSettings& s) {
  const QSerialPort::Parity parity = s.parity == 'E'   ? QSerialPort::EvenParity
                                     : s.parity == 'O' ? QSerialPort::OddParity
                                     : s.parity == 'M' ? QSerialPort::MarkParity
                                     : s.parity == 'S' ? QSerialPort::SpaceParity
                                                       : QSerialPort::NoParity;
  const QSerialPort::StopBits stop = s.stopBits == "2"     ? QSerialPort::TwoStop
                                     : s.stopBits == "1.5" ? QSerialPort::OneAndHalfStop
                                                           : QSerialPort::OneStop;
  return port.setBaudRate(s.baudRate) && port.setParity(parity) &&
         port.setDataBits(QSerialPort::DataBits(s.dataBits)) && port.setStopBits(stop) &&
         port.setFlowControl(QSerialPort::NoFlowControl);
}

}  // namespace

GpsReceiver::GpsReceiver(NmeaEvents display, GpsHooks& hooks, QObject* parent)
    : QObject(parent), display_(std::move(display)), hooks_(hooks), port_(new QSerialPort(this)) {
  // The serial control's receive event: characters are waiting.
  connect(port_, &QSerialPort::readyRead, this, [this] {
    if (loaded_) HandleInput(port_->readAll().toStdString());
  });
  // An error on the open port (the receiver unplugged: end of input or a failed read, which
  // the port reports by whatever errno it finds) means the port is gone. A failed open during
  // the scan is no such error: the port is not open then.
  connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    if (error != QSerialPort::NoError && loaded_ && port_->isOpen()) PortLost();
  });
}

GpsReceiver::~GpsReceiver() { unload(); }

void GpsReceiver::load() {
  GpsConnectionState& state = programState().gps;
  state.gpsReaderWindowOpen = -1;
  loaded_ = true;
  for (;;) {
    gps_ = std::make_unique<NmeaInterpreter>(Events(), [this] { Handle_GPS_error(); });
    buffer_ = NmeaLineBuffer();
    failed_ = false;
    state.gpsHasFix = 0;
    if (const int p = OpenFirstPort(); p > 0) {
      state.gpsCommPort = static_cast<std::int16_t>(p);
      if (state.gpsSetupWindowOpen)
        CallHook(hooks_.later, kSetupCloseWaitMs, [hooks = &hooks_] {
          if (programState().gps.gpsSetupWindowOpen) CallHook(hooks->closeSetup);
        });
      return;
    }
    if (state.gpsSetupWindowOpen) CallHook(hooks_.closeSetup);
    if (state.gpsFixEverObtained) return;
    const MessageBoxes::Answer answer =
        messageBoxes().ask(kNotFoundQuestion, "GPS Serial Port", MessageBoxes::Buttons::YesNoCancel,
                           MessageBoxes::Icon::Question);
    if (answer == MessageBoxes::Answer::Yes) {
      CallHook(hooks_.showSetup);
      return;
    }
    if (answer == MessageBoxes::Answer::Cancel) {
      // Cancel stops looking: the reader goes once its loading has returned.
      CallHook(hooks_.later, 0, [hooks = &hooks_] { CallHook(hooks->closeReader); });
      return;
    }
    // No: the reader starts afresh and scans again.
  }
}

void GpsReceiver::unload() {
  if (!loaded_) return;
  loaded_ = false;
  port_->close();
  programState().gps.gpsReaderWindowOpen = 0;
  CallHook(hooks_.fixChanged);  // a fix it held is no longer to be had
}

int GpsReceiver::OpenFirstPort() {
  portName_.clear();
  const std::optional<SerialSettings> settings = ReadSerialSettings(programState().gps.gpsSettings);
  if (!settings) return 0;  // no port takes the text
  const std::vector<std::string> ports =
      hooks_.candidatePorts ? hooks_.candidatePorts() : SystemSerialPorts();
  for (int p = int(ports.size()); p >= 1; --p) {
    port_->setPortName(QString::fromStdString(ports[std::size_t(p - 1)]));
    if (ApplySettings(*port_, *settings) && port_->open(QIODevice::ReadOnly)) {
      portName_ = ports[std::size_t(p - 1)];
      return p;
    }
  }
  return 0;
}

void GpsReceiver::HandleInput(const std::string& chunk) {
  if (!loaded_ || failed_) return;
  try {
    for (const std::string& line : buffer_.take(chunk)) {
      gps_->Parse(line);
      if (failed_) return;  // the restart takes over; the rest goes with the port
    }
  } catch (const std::exception&) {
    Handle_GPS_error();
  }
}

void GpsReceiver::Handle_GPS_error() {
  if (failed_) return;
  failed_ = true;
  // The reader goes once the failing handler has returned, never under it.
  CallHook(hooks_.later, 0, [hooks = &hooks_] {
    CallHook(hooks->closeReader);
    CallHook(hooks->later, kRestartWaitMs, [hooks] { CallHook(hooks->gpsConnect); });
  });
}

void GpsReceiver::PortLost() {
  if (failed_) return;  // closing a hung-up port reports errors of its own
  Handle_GPS_error();
  // Reading ends now: a port left open is reported ready again and again.
  port_->close();
  gps_FixLost();
}

NmeaEvents GpsReceiver::Events() {
  NmeaEvents events = display_;
  events.FixObtained = [this] { gps_FixObtained(); };
  events.FixLost = [this] { gps_FixLost(); };
  return events;
}

void GpsReceiver::gps_FixObtained() {
  CallHook(display_.FixObtained);
  GpsConnectionState& state = programState().gps;
  if (state.gpsSetupWindowOpen) CallHook(hooks_.closeSetup);
  state.gpsHasFix = -1;
  state.gpsFixEverObtained = -1;
  CallHook(hooks_.tickGpsMenu, true);
  CallHook(hooks_.fixChanged);
  if (state.gpsSettings != state.gpsSavedSettings) {
    state.gpsSavedSettings = state.gpsSettings;
    SaveGpsConnectionText(state.gpsSettings);  // a store that cannot be written is passed over
  }
}

void GpsReceiver::gps_FixLost() {
  GpsConnectionState& state = programState().gps;
  state.gpsHasFix = 0;
  CallHook(hooks_.tickGpsMenu, false);
  CallHook(hooks_.fixChanged);
  CallHook(display_.FixLost);
}

}  // namespace bq
