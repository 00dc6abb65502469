/*
 * Builds the GPS setup dialog, where a baud rate is chosen and a new port scan started. The
 * constructor marks the window open in programState().gps, fills the rate list preselected from
 * the saved settings and fixes the dialog's size. OK and Scan write gpsSettings for the chosen
 * rate, close any loaded reader and ask for a new connection through the hooks. closeEvent and the
 * destructor both clear the open flag, and closed_ keeps them from doing it twice.
 */
#include "gps/gps_setup_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/call_hook.h"
#include "common/program_state.h"
#include "gps/serial_settings.h"

namespace bq {
namespace {

constexpr int kHelpTopic = 1091;
const QColor kDarkBlue(0, 0, 128);

QPushButton* Button(const char* name, const char* caption, const char* tip = nullptr) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  if (tip) button->setToolTip(tip);
  return button;
}

}  // namespace

GpsSetupWindow::GpsSetupWindow(GpsHooks& hooks, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      hooks_(hooks) {
  setObjectName("GPSsetup");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("GPS Setup           ( F1 for help)");
  // Marked open at once, so the receiver closes this window when a scan ends or a fix arrives.
  programState().gps.gpsSetupWindowOpen = -1;

  auto* settings = new QGroupBox("Settings");
  settings->setObjectName("frmSettings");
  auto* rateRow = new QHBoxLayout(settings);
  auto* rateLabel = new QLabel("Baud Rate:");
  rateLabel->setObjectName("rateLabel");
  cmbBaud_ = new QComboBox;
  cmbBaud_->setObjectName("cmbBaud");
  cmbBaud_->setEditable(true);
  // A typed rate that is not in the list is not taken: the buttons use the selected entry.
  cmbBaud_->setInsertPolicy(QComboBox::NoInsert);
  cmbBaud_->setToolTip("Choose Baud Rate of your USB GPS device");
  for (const char* rate : kGpsBaudRates) cmbBaud_->addItem(rate);
  // gpsSavedSettings holds the settings the receiver saves when a fix is obtained.
  cmbBaud_->setCurrentIndex(PreselectedBaudRate(programState().gps.gpsSavedSettings));
  rateRow->addWidget(rateLabel);
  rateRow->addWidget(cmbBaud_);

  auto* explain = new QGroupBox("Preset Settings");
  explain->setObjectName("frmExplain");
  auto* explainRow = new QHBoxLayout(explain);
  lblExplain_ = new QLabel("Parity: N (none), Data Bits:: 8");
  lblExplain_->setObjectName("lblExplain");
  QPalette blue = lblExplain_->palette();
  blue.setColor(QPalette::WindowText, kDarkBlue);
  lblExplain_->setPalette(blue);
  explainRow->addWidget(lblExplain_);

  QPushButton* scan =
      Button("cmdScan", "Scan Com Port", "Pick the baud rate, and click to scan for a com port");
  QPushButton* ok = Button("OKButton", "OK", "Accept displayed values");
  QPushButton* cancel = Button("CancelButton", "Cancel");
  // OK and Scan share TakeRate; only Scan then shows the rate under test.
  connect(ok, &QPushButton::clicked, this, [this] { TakeRate(false); });
  connect(scan, &QPushButton::clicked, this, [this] { TakeRate(true); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(scan);
  buttons->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(settings);
  left->addWidget(explain);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(buttons);
  // With the fixed-size hint the dialog keeps the layout's size; adjustSize settles it before
  // centring, so the centring uses the final size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  CallHook(hooks_.centreOnMainWindow, *this);
}

GpsSetupWindow::~GpsSetupWindow() {
  // A window already closed has cleared the flag in closeEvent; only one released unclosed clears
  // it here.
  if (!closed_) programState().gps.gpsSetupWindowOpen = 0;
}

void GpsSetupWindow::TakeRate(bool scan) {
  // Reads the selected list entry rather than the edit text, so a typed rate is ignored.
  const QString rate = cmbBaud_->itemText(cmbBaud_->currentIndex());
  GpsConnectionState& state = programState().gps;
  state.gpsSettings = GpsSettingsForRate(rate.toStdString());
  // A loaded reader keeps its port and its rate: close it so that the scan runs again with
  // the rate chosen here, dropping its fix as a disconnection does.
  if (state.gpsReaderWindowOpen) {
    CallHook(hooks_.closeReader);
    state.gpsHasFix = 0;
    CallHook(hooks_.tickGpsMenu, false);
  }
  // The chosen rate reaches the scan only through the gpsSettings written above.
  CallHook(hooks_.gpsConnect);
  // The scan can close this window (the receiver closes the setup window when no port opens), so
  // the label is written only while closed_ is false.
  if (scan && !closed_) lblExplain_->setText("Testing Baud Rate: " + rate);
}

void GpsSetupWindow::closeEvent(QCloseEvent* event) {
  closed_ = true;
  programState().gps.gpsSetupWindowOpen = 0;
  QWidget::closeEvent(event);
}

void GpsSetupWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    CallHook(hooks_.openHelp, kHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
