#pragma once
// The GPS reader's work, without its window: the port scan, the serial port, the assembly of
// the received lines, the sentence interpreter and what a fix changes in the connection state
// (programState().gps). The hidden reader window GPStest owns one and shows its events.
#include <QObject>
#include <memory>
#include <string>

#include "gps/gps_hooks.h"
#include "gps/nmea_interpreter.h"
#include "gps/nmea_line_buffer.h"

class QSerialPort;

namespace bq {

class GpsReceiver : public QObject {
  Q_OBJECT
 public:
  // `display` are the reader window's handlers of the interpreter's events; its FixObtained
  // and FixLost run before the receiver's own steps for them.
  explicit GpsReceiver(NmeaEvents display, GpsHooks& hooks = gpsHooks(), QObject* parent = nullptr);
  ~GpsReceiver() override;

  // Loading the reader: marks it open, takes a new interpreter, clears the fix and tries the
  // candidate ports from the last to the first with the settings text gpsSettings, keeping the
  // first that opens (gpsCommPort, its 1-based number). Without one it closes the setup
  // window and, unless a fix was ever obtained, asks whether the user will find the port: Yes
  // shows the setup window, No and Cancel scan again.
  void load();
  // Closing the reader: closes the port and clears gpsReaderWindowOpen.
  void unload();

  // Text just read from the port: complete lines go to the interpreter.
  void HandleInput(const std::string& chunk);
  // The restart after a failure: the reader window closes, and about a second later
  // connectGps loads it again. No message.
  void Handle_GPS_error();

  // The port the scan opened ("/dev/ttyUSB0"); empty when none did.
  const std::string& portName() const { return portName_; }

 private:
  // The 1-based number of the first candidate port, from the last, that takes the settings
  // and opens; 0 when none does.
  int OpenFirstPort();
  // The port gone while open (the receiver unplugged): reading ends, the fix is lost as with
  // status V, and the restart looks for the receiver again.
  void PortLost();
  NmeaEvents Events();
  void gps_FixObtained();
  void gps_FixLost();

  NmeaEvents display_;
  GpsHooks& hooks_;
  QSerialPort* port_ = nullptr;
  std::unique_ptr<NmeaInterpreter> gps_;
  NmeaLineBuffer buffer_;
  std::string portName_;
  bool loaded_ = false;
  bool failed_ = false;  // a restart is under way: input is no longer handled
};

}  // namespace bq
