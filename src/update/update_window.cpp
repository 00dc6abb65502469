#include "update/update_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "common/program_state.h"
#include "platform/window_tools.h"
#include "update/download_list.h"
#include "update/download_window.h"
#include "update/splash_hooks.h"
#include "update/update_server.h"
#include "update/version_check.h"

namespace bq {

namespace {

QPointer<UpdateWindow>& current() {
  static QPointer<UpdateWindow> window;
  return window;
}

// The splash's lblCopyright while the splash is up, else nullptr.
QLabel* SplashCopyrightLabel() {
  return splashHooks().copyrightLabel ? splashHooks().copyrightLabel() : nullptr;
}

// The top left corner for the offer, placed at `offer`, where it stands clear of the splash,
// so that the splash with its OK stays in sight beside it. Below the splash, or above it where
// the screen ends first.
QPoint ClearOfSplash(QRect offer, const QRect& splash, const QRect& screen) {
  constexpr int kGap = 8;
  if (!offer.intersects(splash)) return offer.topLeft();
  offer.moveTop(splash.bottom() + 1 + kGap);
  if (offer.bottom() > screen.bottom()) offer.moveBottom(splash.top() - 1 - kGap);
  return offer.topLeft();
}

QFont BoldFont(const char* family, double points) {
  QFont font{QString::fromLatin1(family)};
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

}  // namespace

UpdateWindow::UpdateWindow(QWidget* owner, std::function<void()> endProgram)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      endProgram_(std::move(endProgram)),
      InetUpdate_(this) {
  setObjectName("VortaUpdatefrm");
  setWindowTitle("Check for Update");
  setFixedSize(389, 61);  // 5835 by 915 twips
  lblUpdate_ = new QLabel("An update is available", this);
  lblUpdate_->setObjectName("lblUpdate");
  lblUpdate_->setGeometry(0, 8, 385, 49);
  lblUpdate_->setTextFormat(Qt::PlainText);
  lblUpdate_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblUpdate_->setWordWrap(true);
  lblUpdate_->setFont(BoldFont("Arial Narrow", 9.75));
  QPalette dark = lblUpdate_->palette();
  dark.setColor(QPalette::WindowText, QColor(0, 0, 128));
  lblUpdate_->setPalette(dark);
  cmdUpdate_ = new QPushButton("Download  Update", this);
  cmdUpdate_->setObjectName("cmdUpdate");
  cmdUpdate_->setGeometry(48, 32, 225, 20);
  cmdUpdate_->setFont(BoldFont("Arial", 8.25));
  cmdUpdate_->hide();
  cmdCancel_ = new QPushButton("Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  cmdCancel_->setGeometry(272, 32, 73, 20);
  cmdCancel_->setFont(BoldFont("Arial", 8.25));
  cmdCancel_->hide();
  connect(cmdUpdate_, &QPushButton::clicked, this, &UpdateWindow::startUpdate);
  connect(cmdCancel_, &QPushButton::clicked, this, &UpdateWindow::cancelUpdate);
  connect(&InetUpdate_, &TextFetch::fetched, this, &UpdateWindow::fetched);
  wait_.setSingleShot(true);
  connect(&wait_, &QTimer::timeout, this, &UpdateWindow::fetchVersion);
}

UpdateWindow::~UpdateWindow() { unload(); }

void UpdateWindow::load() {
  loaded_ = true;
  current() = this;
  programState().windows.updateWindowOpen = -1;
  lblUpdate_->show();
  setWindowTitle("Checking for Updates...");
  hintOnSplash();
  wait_.start(200);  // the splash's OK can abort the check meanwhile
}

void UpdateWindow::unload() {
  if (!loaded_) return;
  loaded_ = false;
  if (current() == this) current() = nullptr;
  programState().windows.updateWindowOpen = 0;
  wait_.stop();
  if (fetching_ != Fetching::None) InetUpdate_.abort();
  fetching_ = Fetching::None;
  setWaitCursor(false);
  restoreSplashLabel();
  hide();
  if (!handedOver_) emit ended();
}

void UpdateWindow::reject() { unload(); }

void UpdateWindow::closeEvent(QCloseEvent* event) {
  unload();
  event->accept();
}

void UpdateWindow::fetchVersion() {
  setWaitCursor(true);
  fetching_ = Fetching::Version;
  InetUpdate_.start(UpdateServerUrl(LatestVersionNumberFile));
}

void UpdateWindow::fetched(bool ok, const QString& text) {
  const Fetching was = std::exchange(fetching_, Fetching::None);
  if (was == Fetching::Version) versionFetched(ok, text);
  if (was == Fetching::Address) addressFetched(ok, text);
}

// Any failure, like an older or equal version, closes the window without a word.
void UpdateWindow::versionFetched(bool ok, const QString& text) {
  setWaitCursor(false);
  restoreSplashLabel();
  bool newer = false;
  try {
    const std::optional<ProgramVersion> server =
        ok ? ParseVersionText(text.toStdString()) : std::nullopt;
    newer = server && IsNewerVersion(*server, OwnVersion());
  } catch (const std::exception&) {
  }
  if (newer)
    offerUpdate(text);
  else
    unload();
}

void UpdateWindow::offerUpdate(const QString& text) {
  setWindowTitle("Updates available...");
  lblUpdate_->setText("An update to version " + text + " is available...");
  cmdUpdate_->show();
  cmdCancel_->show();
  lblUpdate_->show();
  KeepOnTop(*this, true);
  QLabel* splashLabel = SplashCopyrightLabel();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place = frameGeometry();
    place.moveCenter(screen->availableGeometry().center());
    move(splashLabel ? ClearOfSplash(place, splashLabel->window()->frameGeometry(),
                                     screen->availableGeometry())
                     : place.topLeft());
  }
  // Modal to the main window that owns it: the splash, a window of its own, stays usable, so
  // that its OK can close the offer; the offer stays in front of it (eventFilter).
  if (splashLabel) splashLabel->window()->installEventFilter(this);
  setWindowModality(Qt::WindowModal);
  comeToTheFront();
}

// The splash brought forward (a click on it), or closed, while the offer waits for its answer
// gives the front and the keyboard back to the offer.
bool UpdateWindow::eventFilter(QObject* watched, QEvent* event) {
  if (loaded_ && isVisible() &&
      (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide))
    comeToTheFront();
  return QDialog::eventFilter(watched, event);
}

// A window manager may raise the main window when asked to raise the offer, a window modal to
// it, and so leave the offer under the splash when both are kept on top. The splash, still kept
// on top of the main window, goes to the back of the topmost band, under the offer wherever the
// user drags it.
void UpdateWindow::comeToTheFront() {
  ShowAboveKeptOnTop(*this);
  if (QLabel* splashLabel = SplashCopyrightLabel()) splashLabel->window()->lower();
}

void UpdateWindow::startUpdate() {
  if (!loaded_ || fetching_ != Fetching::None || handedOver_) return;
  cmdUpdate_->setEnabled(false);
  fetching_ = Fetching::Address;
  InetUpdate_.start(UpdateServerUrl(LatestVersionPathFile));
}

void UpdateWindow::addressFetched(bool ok, const QString& text) {
  if (!ok) {
    cmdUpdate_->setEnabled(true);
    return;
  }
  handedOver_ = true;
  dnload_ = std::make_unique<DownloadWindow>(endProgram_);
  connect(dnload_.get(), &DownloadWindow::ended, this, &UpdateWindow::ended);
  dnload_->showDownload(BuildDownloadList(text), this);
}

void UpdateWindow::hintOnSplash() {
  QLabel* label = SplashCopyrightLabel();
  if (!programState().windows.splashWindowOpen || !label) return;
  splashLabel_ = label;
  splashText_ = splashLabel_->text();
  splashLabel_->setText("Checking for updates, press ''OK'' to abort...");
}

// The hint goes as soon as the check has its answer, or has none.
void UpdateWindow::restoreSplashLabel() {
  if (splashLabel_) splashLabel_->setText(splashText_);
  splashLabel_ = nullptr;
}

void UpdateWindow::setWaitCursor(bool on) {
  if (on == waitCursor_) return;
  waitCursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

UpdateWindow* CurrentUpdateWindow() { return current(); }

}  // namespace bq
