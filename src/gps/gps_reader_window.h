#pragma once
// GPStest, the GPS reader window: loaded but never shown, it owns the GpsReceiver (port,
// interpreter) and keeps the latest values of the receiver's sentences in its boxes and
// labels. The places window copies its latitude, longitude and altitude texts.
#include <QWidget>
#include <array>

#include "gps/gps_receiver.h"

class QLabel;
class QLineEdit;

namespace bq {

class GpsReaderWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GpsReaderWindow(GpsHooks& hooks = gpsHooks(), QWidget* parent = nullptr);

  // The window's load steps: the port scan; the port label names the port that opened.
  void load();

  // The latest fix as received: decimal degrees ("-" south and west) and the altitude in the
  // receiver's units.
  QString TextLat() const;
  QString TextLon() const;
  QString TextAlt() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr int kSatelliteRows = 12;
  // One row of the satellite table; row 0 holds the column headings.
  struct SatelliteRow {
    QLabel *id = nullptr, *elevation = nullptr, *azimuth = nullptr, *snr = nullptr;
  };

  NmeaEvents DisplayEvents();
  void ShowSatellitesInView(int count);
  void ShowSatellite(int row, int prn, int azimuth, int elevation, int snr);
  void ShowChannel(int channel, int prn);

  QLineEdit *textLat_ = nullptr, *textLon_ = nullptr, *textAlt_ = nullptr;
  QLineEdit *textSpeed_ = nullptr, *textBearing_ = nullptr, *textDgpsAge_ = nullptr;
  QLabel *labelStatus_ = nullptr, *labelTime_ = nullptr, *labelDate_ = nullptr;
  QLabel *labelAltUnit_ = nullptr, *labelDgpsStation_ = nullptr;
  QLabel *hdopLabel_ = nullptr, *satellitesUsedLabel_ = nullptr, *fixModeLabel_ = nullptr, *satellitesInViewLabel_ = nullptr;
  QLabel *selectionModeLabel_ = nullptr, *portLabel_ = nullptr;
  std::array<SatelliteRow, kSatelliteRows + 1> satellites_{};
  int satellitesShown_ = 0;  // the satellites-in-view count last applied to the table
  GpsReceiver* receiver_ = nullptr;
};

}  // namespace bq
