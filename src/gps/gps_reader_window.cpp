/*
 * Builds the hidden GPS reader window and shows in it what the receiver's sentence interpreter
 * reports. The constructor lays out the value boxes, status lines and satellite table, then
 * creates a GpsReceiver whose display handlers, made by DisplayEvents, write each received value
 * into those widgets. load starts the receiver's port scan and names the port that opened. Closing
 * the window unloads the receiver before the window and its child receiver are deleted. Three
 * handlers share the satellite table: the count in view hides rows, each satellite fills a row,
 * and each channel colours a row's identifier.
 */
#include "gps/gps_reader_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/text_numbers.h"

namespace bq {
namespace {

// A number in its shortest form with at most 15 significant digits, "." as the decimal point
// and no leading blank ("545.4", "41.4848", "1E+20").
QString NumberText(double value) {
  return QString::fromStdString(GeneralNumber(value, 15)).replace('e', 'E');
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A label that shows received text as it is.
QLabel* PlainLabel(const char* name, const QString& text = {}) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  // Plain text, so received fields holding characters such as < or & are never read as rich-text
  // markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* Box(const char* name) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  // Read-only: only the receiver's handlers write these boxes, and TextLat, TextLon and TextAlt
  // read them back.
  box->setReadOnly(true);
  return box;
}

}  // namespace

GpsReaderWindow::GpsReaderWindow(GpsHooks& hooks, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("GPStest");
  // Closing deletes the window and, as its child, the receiver; closeEvent unloads the receiver
  // first.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("GPS Reader");
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Each call fills one grid row (caption in column 0, value in 1, an optional extra in 2) and
  // then moves `row` on.
  auto addRow = [&](const char* caption, QWidget* value, QWidget* extra = nullptr) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(value, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
    ++row;
  };
  addRow("Latitude", textLat_ = Box("TextLat"));
  addRow("Longitude", textLon_ = Box("TextLon"));
  addRow("Altitude", textAlt_ = Box("TextAlt"), labelAltUnit_ = PlainLabel("LabelAltunit"));
  addRow("Speed (km/h)", textSpeed_ = Box("TextSpeed"));
  addRow("Bearing", textBearing_ = Box("TextBearing"));
  addRow("DGPS age", textDgpsAge_ = Box("Textdgpsage"),
         labelDgpsStation_ = PlainLabel("LabelDGPSstat"));
  addRow("Time", labelTime_ = PlainLabel("LabelTime"), labelDate_ = PlainLabel("LabelDate"));
  // Each status line spans all three columns on a row of its own, starting under the seven
  // captioned rows, at grid row 7.
  const std::pair<QLabel**, const char*> lines[] = {
      {&labelStatus_, "LabelStatus"}, {&hdopLabel_, "hdopLabel"},   {&satellitesUsedLabel_, "satellitesUsedLabel"},
      {&fixModeLabel_, "fixModeLabel"},         {&satellitesInViewLabel_, "satellitesInViewLabel"}, {&selectionModeLabel_, "selectionModeLabel"},
      {&portLabel_, "portLabel"}};
  for (const auto& [label, name] : lines) {
    *label = PlainLabel(name);
    grid->addWidget(*label, row++, 0, 1, 3);
  }
  const char* headings[] = {"Sat ID", "Sat Elevation", "Sat Azimuth", "Sat SNR"};
  // Rows 0 to kSatelliteRows, 13 in all, starting at grid row 14 under the last status line; `row`
  // is not moved on here.
  for (int r = 0; r <= kSatelliteRows; ++r) {
    SatelliteRow& line = satellites_[std::size_t(r)];
    QLabel** cells[] = {&line.id, &line.elevation, &line.azimuth, &line.snr};
    for (int c = 0; c < 4; ++c) {
      *cells[c] = PlainLabel("", r == 0 ? headings[c] : "");
      grid->addWidget(*cells[c], row + r, c);
    }
  }
  // Built last, since its display handlers write into the widgets made above.
  receiver_ = new GpsReceiver(DisplayEvents(), hooks, this);
}

void GpsReaderWindow::load() {
  receiver_->load();
  // An empty name means no port opened, and the label then keeps the text it had.
  if (!receiver_->portName().empty())
    portLabel_->setText("CommPort is set to " + Text(receiver_->portName()));
}

QString GpsReaderWindow::TextLat() const { return textLat_->text(); }
QString GpsReaderWindow::TextLon() const { return textLon_->text(); }
QString GpsReaderWindow::TextAlt() const { return textAlt_->text(); }

void GpsReaderWindow::closeEvent(QCloseEvent* event) {
  // Unloading closes the port and clears gpsReaderWindowOpen before the base handler lets the
  // window close and be deleted.
  receiver_->unload();
  QWidget::closeEvent(event);
}

NmeaEvents GpsReaderWindow::DisplayEvents() {
  // Each handler turns one interpreter event into text in one widget; FixObtained and FixLost here
  // are the display steps that the receiver runs before its own.
  NmeaEvents e;
  e.PositionReceived = [this](const std::string& latitude, const std::string& longitude) {
    textLat_->setText(Text(latitude));
    textLon_->setText(Text(longitude));
  };
  e.AltitudeReceived = [this](double altitude) { textAlt_->setText(NumberText(altitude)); };
  e.AltitudeUnitsReceived = [this](const std::string& units) {
    labelAltUnit_->setText(Text(units));
  };
  // Knots to km/h: 10 knots shows as 18.52.
  e.SpeedReceived = [this](double knots) { textSpeed_->setText(NumberText(knots * 1.852)); };
  e.BearingReceived = [this](double course) { textBearing_->setText(NumberText(course)); };
  e.TimeChanged = [this](const std::string& time) { labelTime_->setText(Text(time)); };
  e.DateChanged = [this](const std::string& date) { labelDate_->setText(Text(date)); };
  e.HDOPReceived = [this](double value) { hdopLabel_->setText("HDOP = " + NumberText(value)); };
  e.SatellitesUsedReceived = [this](std::int16_t used) {
    satellitesUsedLabel_->setText("Satellites in use = " + QString::number(used));
  };
  e.AutoManModeReceived = [this](const std::string& mode) {
    selectionModeLabel_->setText("Mode = " + Text(mode));
  };
  e.Mode3DReceived = [this](const std::string& mode) { fixModeLabel_->setText("Mode = " + Text(mode)); };
  e.DGPSageReceived = [this](std::int16_t age) { textDgpsAge_->setText(QString::number(age)); };
  e.DGPSstationIDReceived = [this](const std::string& id) {
    labelDgpsStation_->setText("DGPS stat ID = " + Text(id));
  };
  e.SatellitesInViewReceived = [this](std::int16_t count) { ShowSatellitesInView(count); };
  e.SatelliteReceived = [this](std::int16_t row, std::int16_t prn, std::int16_t azimuth,
                               std::int16_t elevation, std::int16_t snr) {
    ShowSatellite(row, prn, azimuth, elevation, snr);
  };
  e.ChSatReceived = [this](int channel, std::int16_t prn) { ShowChannel(channel, prn); };
  e.FixObtained = [this] { labelStatus_->setText("Fix Obtained"); };
  e.FixLost = [this] { labelStatus_->setText("Fix lost"); };
  return e;
}

// Rows 1 to `count` of the table shown, the others hidden; the table has 12 rows.
void GpsReaderWindow::ShowSatellitesInView(int count) {
  // The count label is always rewritten, but rows are re-hidden only when the count differs from
  // the one last applied: with 5, rows 1 to 5 show and 6 to 12 are hidden.
  satellitesInViewLabel_->setText("Satellites in view = " + QString::number(count));
  if (count == satellitesShown_) return;
  for (int r = 1; r <= kSatelliteRows; ++r) {
    const SatelliteRow& line = satellites_[std::size_t(r)];
    for (QLabel* cell : {line.id, line.elevation, line.azimuth, line.snr})
      cell->setHidden(r > count);
  }
  satellitesShown_ = count;
}

// Row `row` of the table; a satellite numbered beyond the table's 12 rows is not shown.
void GpsReaderWindow::ShowSatellite(int row, int prn, int azimuth, int elevation, int snr) {
  // Row 0 is the heading row, so numbers below 1 are passed over as well.
  if (row < 1 || row > kSatelliteRows) return;
  const SatelliteRow& line = satellites_[std::size_t(row)];
  line.id->setText(QString::number(prn));
  line.elevation->setText(QString::number(elevation));
  line.azimuth->setText(QString::number(azimuth));
  line.snr->setText(QString::number(snr));
  // The other cells take the identifier's palette, so they follow the colour ShowChannel last gave
  // that row.
  for (QLabel* cell : {line.elevation, line.azimuth, line.snr})
    cell->setPalette(line.id->palette());
}

// The identifier of row `channel` in the button-text colour while a satellite is on the
// channel, in the grey-text colour while none is.
void GpsReaderWindow::ShowChannel(int channel, int prn) {
  QLabel* id = satellites_[std::size_t(channel)].id;
  QPalette colours = id->palette();
  // The colours come from the window's own palette; the identifier's palette only carries the
  // chosen one.
  colours.setColor(QPalette::WindowText,
                   prn != 0 ? palette().color(QPalette::ButtonText)
                            : palette().color(QPalette::Disabled, QPalette::WindowText));
  id->setPalette(colours);
}

}  // namespace bq
