#pragma once
// NmeaInterpreter: turns one NMEA 0183 sentence of the GPS talker at a time into events. It
// knows "$GPGGA", "$GPGLL", "$GPGSA", "$GPGSV" and "$GPRMC" and ignores every other sentence.
// It neither reads the serial port nor keeps a fix; the GPS reader passes it every received
// line and handles its events. Plain C++: the events are callbacks, raised while Parse runs,
// one per field that carries a value, in the order of the fields.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bq {

// The events, in the order of declaration; an empty callback is skipped. Texts are passed as
// received or as formed by the interpreter; integers are 16-bit.
struct NmeaEvents {
  // Decimal degrees, "-" for south and west ("48.1173", "-123.18533"); GGA, GLL, RMC.
  std::function<void(const std::string& latitude, const std::string& longitude)> PositionReceived;
  std::function<void(const std::string& time)> TimeChanged;     // "12:35:19 GMT"; GGA, GLL, RMC
  std::function<void(const std::string& satDate)> DateChanged;  // "23/03/94"; RMC
  std::function<void(double bearing)> BearingReceived;          // course, degrees; RMC
  std::function<void(double speed)> SpeedReceived;              // knots; RMC
  std::function<void()> FixObtained;                            // status A; GLL, RMC
  std::function<void()> FixLost;                                // status V; GLL, RMC
  // Note the order: azimuth before elevation, while the sentence carries the elevation first.
  std::function<void(std::int16_t satelliteNumber, std::int16_t pseudoRandomCode,
                     std::int16_t azimuth, std::int16_t elevation,
                     std::int16_t signalToNoiseRatio)>
      SatelliteReceived;                                                    // GSV
  std::function<void(double value)> HDOPReceived;                           // GGA, GSA
  std::function<void(double value)> VDOPReceived;                           // GSA
  std::function<void(double value)> PDOPReceived;                           // GSA
  std::function<void(const std::string& positionFix)> PositionFixReceived;  // GGA: "Valid SPS"...
  std::function<void(std::int16_t satellitesUsed)> SatellitesUsedReceived;  // GGA
  std::function<void(double altitude)> AltitudeReceived;                    // GGA
  std::function<void(const std::string& altitudeUnits)> AltitudeUnitsReceived;
  std::function<void(double geoidSeparation)> GeoidSeparationReceived;  // GGA
  std::function<void(const std::string& geoidSeparationUnits)> GeoidSeparationUnitsReceived;
  std::function<void(std::int16_t dGPSage)> DGPSageReceived;                    // GGA
  std::function<void(const std::string& dGPSstationID)> DGPSstationIDReceived;  // GGA
  std::function<void(const std::string& autoManMode)> AutoManModeReceived;      // GSA
  std::function<void(const std::string& mode3D)> Mode3DReceived;                // GSA
  // Ch1SatReceived to Ch12SatReceived: `channel` 1 to 12, the PRN on it, 0 for none; GSA.
  std::function<void(int channel, std::int16_t prn)> ChSatReceived;
  std::function<void(std::int16_t satellitesInView)> SatellitesInViewReceived;  // GSV
};

class NmeaInterpreter {
 public:
  // `handleParseError` is called when an event's callback throws; the reader restarts its
  // connection there. It may ask for this object to go, but must not destroy it before Parse
  // has returned.
  NmeaInterpreter(NmeaEvents events, std::function<void()> handleParseError);

  // One sentence without its line end. True when its checksum holds, it is one of the five
  // sentences and its handling ran to the end; false otherwise, raising nothing when the
  // checksum, the form or the identifier fails, or when a present field does not read (a
  // number that is none, an integer outside 16 bits, a short position field, a latitude beyond
  // 90 or a longitude beyond 180 degrees, a GSV message number whose satellites cannot be
  // numbered in 16 bits). Events raised
  // before a failing callback stay raised.
  bool Parse(std::string sentence);

 private:
  using Fields = std::vector<std::string>;

  void ParseGPGGA(const Fields& fields);
  void ParseGPGLL(const Fields& fields);
  void ParseGPGSA(const Fields& fields);
  void ParseGPGSV(const Fields& fields);
  void ParseGPRMC(const Fields& fields);
  // Fields `first` to `first + 3`: latitude, N/S, longitude, E/W; raised only when all four
  // are present.
  void ParsePosition(const Fields& fields, std::size_t first);
  void ParseFixStatus(const std::string& field);
  void HandleParseError();

  NmeaEvents events_;
  std::function<void()> handleParseError_;
  // Carried from one "$GPGSV" to the next: the message number (kept when the field is empty)
  // and the satellite index (kept while the message number is 0).
  std::int16_t gsvMessageNumber_ = 0;
  std::int16_t satelliteIndex_ = 0;
};

}  // namespace bq
